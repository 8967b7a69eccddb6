#!/usr/bin/env python3
"""Floods a vantorra-server on this machine, as hostile hosts would, and times /healthz meanwhile.

Each hostile connection comes from a loopback address of its own choosing, 127.0.x.y, which stands for a host of
its own. A connection that the server closes is opened again at once, as an attacker would.

    floods.py strangers --server http://127.0.0.1:8750 --links 20000 --hosts 50 --seconds 30
    floods.py bodies    --server http://127.0.0.1:8750 --links 5000  --hosts 1  --seconds 30
    floods.py queue     --server http://127.0.0.1:8750 --links 50    --hosts 1  --seconds 30
    floods.py crowd     --server http://127.0.0.1:8750 --links 15000 --hosts 50 --seconds 30
    floods.py searches  --server http://127.0.0.1:8750 --links 50    --rooms 5000 --seconds 30
    floods.py analytics --server http://127.0.0.1:8750 --links 64    --hosts 1  --seconds 30
    floods.py signins   --server http://127.0.0.1:8750 --links 64    --hosts 8  --seconds 30
    floods.py accounts  --server http://127.0.0.1:8750 --links 1000  --hosts 1  --seconds 30
    floods.py joins     --server http://127.0.0.1:8750 --links 4     --hosts 1  --seconds 30
    floods.py pushes    --server http://127.0.0.1:8750 --links 16    --hosts 1  --seconds 30 --pid PID
    floods.py handshakes --server https://127.0.0.1:8750 --links 5000 --hosts 50 --seconds 30 --pid PID

strangers: links that say hello, never sign in and ping every second. bodies: requests that send all but the last
byte of a 256 KiB body. queue: links that send pings as fast as the socket takes them. crowd: links of one guest
account that sign in, write 2 KiB of player properties and create a room with 8 KiB of them. searches: links of one
account that each create a room, up to --rooms of them, while --links others search four times a second. analytics:
well-formed anonymous 256 KiB bodies to /cloud/analytics, one after another on each connection. signins: sign-ins with right
passwords, each address's links with accounts of their own. accounts: logins that make an account each. joins: links
of one account that join a private table's possible names in turn, while its creator sits at it. pushes: devices
registered for pushes, each with a new token and a confirmation. handshakes: TLS connections that send the client's
first message and go no further (a server of https://, whose certificate is not checked; so is everything else then).

Beside the attack, an honest host (127.0.255.1) logs in twice a second, and signs in every 6 s, with accounts of its
own; it and the health checks run in processes of their own, so that neither a loop busy with the attack nor the
attack's descriptors delay them. The last line is JSON: the health checks' times in milliseconds during the attack and
for the 10 s after it (with how many took over a second; a check that fails counts as 10 s), the connections made, the
honest logins' and sign-ins' statuses and the logins' times, what the hostile side was answered (statuses, error codes,
rooms joined), and with --pid the server's resident memory before, at its most during the attack, and after, and the CPU
time it used over the attack.
"""

import argparse
import asyncio
import collections
import concurrent.futures
import http.client
import json
import multiprocessing
import os
import random
import resource
import time

from links import (BODY_BYTES, HELLO, PING, connect, drain_forever, first_flight, frame, guest, request,
                   server_messages, sign_in_body, source, speak_tls, upgraded)

HONEST_HOST = "127.0.255.1"
# A player's and a room's properties as large as they may be: 24 keys within 2 KiB, 64 within 8 KiB.
FULL_PLAYER = {f"P{i:02d}": "x" * 80 for i in range(24)}
FULL_ROOM = {f"R{i:02d}": "x" * 120 for i in range(64)}
# A well-formed event whose unknown member fills it out to the largest body.
ANALYTICS_BODY = b'{"Name":"flood","Pad":"' + b"x" * (BODY_BYTES - 26) + b'"}'
GAME_FILTER = "C1 = 3 AND C2 = 0 AND C3 = 0 AND C0 <= 500"
# The client side of TLS for a server of https://.
TLS_CLIENT = None



async def stranger(host, port, source_address, stop, counts, index):
    reader, writer = await upgraded(host, port, source_address)
    counts["connections"] += 1
    writer.write(frame(HELLO))
    reading = asyncio.ensure_future(drain_forever(reader))
    try:
        while not reading.done() and time.monotonic() < stop:
            writer.write(frame(PING))
            await asyncio.wait([reading], timeout=1.0)
    finally:
        reading.cancel()
        writer.close()


async def hold(reader, writer, stop):
    """Keeps the connection open, reading what comes, until the server closes it or the attack ends."""
    try:
        await asyncio.wait_for(drain_forever(reader), timeout=max(stop - time.monotonic(), 0.01))
    except asyncio.TimeoutError:
        pass
    finally:
        writer.close()


async def stalled_body(host, port, source_address, stop, counts, index):
    reader, writer = await connect(host, port, source_address)
    counts["connections"] += 1
    writer.write(f"POST /cloud/analytics HTTP/1.1\r\nHost: x\r\nContent-Length: {BODY_BYTES}\r\n\r\n".encode())
    writer.write(b" " * (BODY_BYTES - 1))
    await hold(reader, writer, stop)


async def stalled_handshake(host, port, source_address, stop, counts, index):
    reader, writer = await connect(host, port, source_address, tls=False)
    counts["connections"] += 1
    writer.write(first_flight())
    await hold(reader, writer, stop)


async def flooder(host, port, source_address, stop, counts, index):
    reader, writer = await upgraded(host, port, source_address)
    counts["connections"] += 1
    writer.write(frame(HELLO))
    reading = asyncio.ensure_future(drain_forever(reader))
    burst = frame(PING) * 256
    try:
        while not reading.done() and time.monotonic() < stop:
            writer.write(burst)
            await writer.drain()
    finally:
        reading.cancel()
        writer.close()


async def signed_in_link(host, port, source_address, ticket, counts):
    reader, writer = await upgraded(host, port, source_address)
    counts["connections"] += 1
    writer.write(frame(HELLO) + frame({"op": "signIn", "ticket": ticket}))
    return asyncio.ensure_future(server_messages(reader, counts)), writer


async def keep_up(reading, writer, stop, every, message):
    """Sends `message` every `every` seconds until the link closes or the attack ends."""
    try:
        while not reading.done() and time.monotonic() < stop:
            writer.write(frame(message))
            await asyncio.wait([reading], timeout=every)
    finally:
        reading.cancel()
        writer.close()


async def crowd(host, port, source_address, stop, counts, index):
    reading, writer = await signed_in_link(host, port, source_address, counts["setup"]["ticket"], counts)
    writer.write(frame({"op": "setPlayer", "properties": FULL_PLAYER}) +
                 frame({"op": "create", "maxPlayers": 32, "properties": FULL_ROOM}))
    await keep_up(reading, writer, stop, 1.0, {"op": "ping", "t": index})


async def searcher(host, port, source_address, stop, counts, index):
    reading, writer = await signed_in_link(host, port, source_address, counts["setup"]["ticket"], counts)
    if index >= counts["setup"]["searchers"]:
        if counts["setup"]["rooms"] <= 0:
            await asyncio.sleep(max(stop - time.monotonic(), 0))
            return
        counts["setup"]["rooms"] -= 1
        room = {"C0": 250, "C1": 3, "C2": 0, "C3": 0}
        writer.write(frame({"op": "create", "maxPlayers": 4, "properties": room, "listed": ["C0", "C1", "C2", "C3"]}))
        await keep_up(reading, writer, stop, 1.0, {"op": "ping", "t": index})
    else:
        await keep_up(reading, writer, stop, 0.25, {"op": "list", "filter": GAME_FILTER})


async def analytics(host, port, source_address, stop, counts, index):
    status, _ = await request(host, port, source_address, "POST", "/cloud/analytics", ANALYTICS_BODY)
    counts["connections"] += 1
    counts["answers"][status] += 1


async def signer(host, port, source_address, stop, counts, index):
    status, _ = await request(host, port, source_address, "POST", "/sign-in", sign_in_body(counts["setup"]["emails"][index]))
    counts["connections"] += 1
    counts["answers"][status] += 1


async def account_maker(host, port, source_address, stop, counts, index):
    status, _ = await request(host, port, source_address, "POST", "/backend/login",
                           {"Kind": "AndroidDevice", "Identity": f"flood-{random.getrandbits(64):016x}",
                            "CreateAccount": True})
    counts["connections"] += 1
    counts["answers"][status] += 1


async def joiner(host, port, source_address, stop, counts, index):
    setup = counts["setup"]
    reading, writer = await signed_in_link(host, port, source_address, setup["ticket"], counts)
    try:
        while not reading.done() and time.monotonic() < stop and setup["next"] <= 99999:
            writer.write(frame({"op": "join", "name": f"{setup['victim']}_{setup['next']}"}) +
                         frame({"op": "leave"}))
            setup["next"] += 1
            await writer.drain()
            await asyncio.sleep(0.0025)
    finally:
        reading.cancel()
        writer.close()


async def pusher(host, port, source_address, stop, counts, index):
    status, _ = await request(host, port, source_address, "POST", "/backend/register-push",
                           {"DeviceToken": f"flood-{random.getrandbits(128):032x}",
                            "ConfirmationMessage": "x" * 200}, counts["setup"]["ticket"])
    counts["connections"] += 1
    counts["answers"][status] += 1


async def again_and_again(attack, host, port, source_address, stop, counts, index):
    while time.monotonic() < stop:
        try:
            await attack(host, port, source_address, stop, counts, index)
        except (OSError, asyncio.IncompleteReadError, asyncio.LimitOverrunError, ConnectionError, asyncio.TimeoutError):
            counts["refused"] += 1
            await asyncio.sleep(0.5)


def open_http(host, port, **options):
    if TLS_CLIENT:
        return http.client.HTTPSConnection(host, port, context=TLS_CLIENT, **options)
    return http.client.HTTPConnection(host, port, **options)


def health(host, port):
    """Milliseconds for one /healthz on a new connection; 10,000 when there is no answer within 10 s."""
    start = time.monotonic()
    try:
        connection = open_http(host, port, timeout=10)
        connection.request("GET", "/healthz")
        status = connection.getresponse().status
        connection.close()
        if status != 200:
            return 10_000.0
    except OSError:
        return 10_000.0
    return (time.monotonic() - start) * 1000


def probe(host, port, until):
    times = []
    while time.monotonic() < until:
        times.append(health(host, port))
        time.sleep(0.2)
    return times


def watch_memory(pid, until):
    samples = []
    while pid and time.monotonic() < until:
        samples.append(resident(pid))
        time.sleep(0.2)
    return samples


def honest(host, port, until, login_body, sign_in):
    """An honest host's login twice a second, and its sign-in every 6 s (its address's allowance of an hour, spread
    out), with accounts that it made before the attack."""
    statuses = {"login": collections.Counter(), "sign-in": collections.Counter(), "times": {"login": [], "sign-in": []}}
    rounds = 0
    while time.monotonic() < until:
        calls = [("login", login_body, "/backend/login")]
        if rounds % 12 == 0:
            calls.append(("sign-in", sign_in, "/sign-in"))
        for kind, body, path in calls:
            start = time.monotonic()
            try:
                connection = open_http(host, port, timeout=10, source_address=(HONEST_HOST, 0))
                connection.request("POST", path, json.dumps(body))
                status = connection.getresponse().status
                connection.close()
            except OSError:
                status = 0
            statuses[kind][status] += 1
            statuses["times"][kind].append((time.monotonic() - start) * 1000)
        rounds += 1
        time.sleep(0.5)
    return statuses


async def prepare(attack, options, host, port):
    """What the attack needs before it starts: accounts, tickets, a table to find."""
    setup = {}
    if attack in ("crowd", "searches", "joins", "pushes"):
        setup["id"], setup["ticket"], _ = await guest(host, port, source(0, options.hosts))
    if attack == "searches":
        setup["searchers"] = options.links
        setup["rooms"] = options.rooms
    if attack == "signins":
        setup["emails"] = [f"flood{index}-{random.getrandbits(32):08x}@example.com" for index in range(options.links)]
        for index, email in enumerate(setup["emails"]):
            status, answer = await request(host, port, source(index, options.hosts), "POST", "/sign-in",
                                        sign_in_body(email, f"Flood {index}"))
            if status != 200:
                raise SystemExit(f"no sign-in for the flood: {status} {answer}")
    if attack == "joins":
        # The victim's table, named as the game names a private table, held open by its creator's pings.
        setup["victim"], ticket, _ = await guest(host, port, HONEST_HOST)
        table = f"{setup['victim']}_{random.randint(10000, 99999)}"
        victim_counts = {"connections": 0, "answers": collections.Counter()}
        reading, writer = await signed_in_link(host, port, HONEST_HOST, ticket, victim_counts)
        writer.write(frame({"op": "create", "name": table, "maxPlayers": 4, "properties": {"C2": 1, "C0": 250}}))
        setup["table"] = asyncio.ensure_future(keep_up(reading, writer, time.monotonic() + 3600, 1.0,
                                                       {"op": "ping", "t": 0}))
        setup["next"] = 10000
    return setup


def summary(times):
    ordered = sorted(times)
    if not ordered:
        return {}
    return {"checks": len(ordered), "p50_ms": round(ordered[len(ordered) // 2], 1),
            "max_ms": round(ordered[-1], 1), "over_1s": sum(1 for taken in ordered if taken > 1000)}


async def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("attack", choices=sorted(ATTACKS))
    parser.add_argument("--server", default="http://127.0.0.1:8750")
    parser.add_argument("--links", type=int, default=1000)
    parser.add_argument("--hosts", type=int, default=1, help="loopback addresses to attack from")
    parser.add_argument("--seconds", type=float, default=30)
    parser.add_argument("--rooms", type=int, default=5000, help="searches: the rooms that the account creates")
    parser.add_argument("--pid", type=int, help="the server's process, to read its resident memory and CPU time")
    parser.add_argument("--curve", help="over TLS, the one key exchange curve that every connection offers, such as "
                        "X25519 or secp384r1; by default this machine's TLS settings choose")
    options = parser.parse_args()
    scheme, address = options.server.split("//")
    host, port = address.rsplit(":", 1)
    port = int(port)
    if scheme == "https:":
        global TLS_CLIENT
        TLS_CLIENT = speak_tls(options.curve)
    elif options.attack == "handshakes":
        raise SystemExit("handshakes: the server must speak TLS (https://)")
    _, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))

    attack = ATTACKS[options.attack]
    _, login_ticket, identity = await guest(host, port, HONEST_HOST)
    honest_email = f"honest-{random.getrandbits(32):08x}@example.com"
    await request(host, port, HONEST_HOST, "POST", "/sign-in", sign_in_body(honest_email, "Honest Player"))
    login_body = {"Kind": "AndroidDevice", "Identity": identity, "CreateAccount": False}
    counts = {"connections": 0, "refused": 0, "answers": collections.Counter(),
              "setup": await prepare(options.attack, options, host, port)}
    memory_before, cpu_before = resident(options.pid), cpu_seconds(options.pid)
    stop = time.monotonic() + options.seconds
    if options.attack == "searches":
        options.links += options.rooms
    attackers = [asyncio.ensure_future(again_and_again(attack, host, port, source(i, options.hosts), stop, counts, i))
                 for i in range(options.links)]
    # In processes of their own: a loop busy with thousands of links delays none of their times, and the attack's
    # descriptors leave them theirs. The server's memory is read beside them.
    with concurrent.futures.ProcessPoolExecutor(3, multiprocessing.get_context("fork")) as aside:
        loop = asyncio.get_running_loop()
        honesty = loop.run_in_executor(aside, honest, host, port, stop, login_body, sign_in_body(honest_email))
        probing = loop.run_in_executor(aside, probe, host, port, stop)
        watching = loop.run_in_executor(aside, watch_memory, options.pid, stop)
        await asyncio.gather(*attackers, return_exceptions=True)
        statuses, during, memory = await honesty, await probing, await watching
    memory_after, cpu_after = resident(options.pid), cpu_seconds(options.pid)
    after = probe(host, port, time.monotonic() + 10)
    setup = counts.pop("setup")
    if "table" in setup:
        setup["table"].cancel()
        counts["names_tried"] = setup["next"] - 10000
    print(json.dumps({"attack": options.attack, "links": options.links, "hosts": options.hosts, **counts,
                      "honest_login": statuses["login"], "honest_sign_in": statuses["sign-in"],
                      "honest_login_ms": summary(statuses["times"]["login"]),
                      "healthz_during": summary(during), "healthz_after": summary(after),
                      "rss_mb": [memory_before, memory_after],
                      "rss_most_mb": max((sample for sample in memory if sample), default=None),
                      "cpu_s": None if cpu_before is None else round(cpu_after - cpu_before, 2)}))


def resident(pid):
    """The process's resident memory in MB, or None."""
    if not pid:
        return None
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return round(int(line.split()[1]) / 1024, 1)
    return None


def cpu_seconds(pid):
    """The CPU time that the process has used, user and system, or None."""
    if not pid:
        return None
    with open(f"/proc/{pid}/stat") as stat:
        # The fields after the command's name, which is in brackets and may hold blanks.
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


ATTACKS = {"strangers": stranger, "bodies": stalled_body, "queue": flooder, "crowd": crowd, "searches": searcher,
           "analytics": analytics, "signins": signer, "accounts": account_maker, "joins": joiner, "pushes": pusher,
           "handshakes": stalled_handshake}


if __name__ == "__main__":
    asyncio.run(main())
