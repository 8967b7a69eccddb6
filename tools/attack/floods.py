#!/usr/bin/env python3
"""Floods a plain vantorra-server on this machine, as hostile hosts would, and times /healthz meanwhile.

Each hostile connection comes from a loopback address of its own choosing, 127.0.x.y, which stands for a host of
its own. A connection that the server closes is opened again at once, as an attacker would.

    floods.py strangers --server http://127.0.0.1:8750 --links 20000 --hosts 50 --seconds 30
    floods.py bodies    --server http://127.0.0.1:8750 --links 5000  --hosts 1  --seconds 30
    floods.py queue     --server http://127.0.0.1:8750 --links 50    --hosts 1  --seconds 30

strangers: links that say hello, never sign in and ping every second. bodies: requests that send all but the last
byte of a 256 KiB body. queue: links that send pings as fast as the socket takes them. The last line is JSON: the
health checks' times in milliseconds during the attack and for the 10 s after it, and the connections made.
"""

import argparse
import asyncio
import json
import resource
import socket
import time

HELLO = b'{"op":"hello","protocol":1,"service":"rooms","version":"1"}'
# Not the game's own form of a ping, so that the server parses each one.
PING = b'{"t":0,"op":"ping"}'
UPGRADE = (b"GET /link HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
           b"Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n")
BODY_BYTES = 256 * 1024
IP_BIND_ADDRESS_NO_PORT = getattr(socket, "IP_BIND_ADDRESS_NO_PORT", 24)


def frame(text):
    """One masked text frame, with a mask of zeros."""
    size = len(text)
    head = bytes([0x81, 0x80 | size]) if size < 126 else bytes([0x81, 0x80 | 126, size >> 8, size & 0xFF])
    return head + b"\0\0\0\0" + text


def source(index, hosts):
    host = index % hosts
    return f"127.0.{1 + host // 250}.{1 + host % 250}"


async def connect(host, port, source_address):
    """From `source_address`, with the port left to the connection so that other programs' stay free."""
    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    sock.setsockopt(socket.IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, 1)
    sock.setblocking(False)
    try:
        sock.bind((source_address, 0))
        await asyncio.get_running_loop().sock_connect(sock, (host, port))
    except OSError:
        sock.close()
        raise
    return await asyncio.open_connection(sock=sock)


async def upgraded(host, port, source_address):
    reader, writer = await connect(host, port, source_address)
    writer.write(UPGRADE)
    answer = await reader.readuntil(b"\r\n\r\n")
    if not answer.startswith(b"HTTP/1.1 101"):
        raise ConnectionError("refused")
    return reader, writer


async def drain_forever(reader):
    while await reader.read(65536):
        pass


async def stranger(host, port, source_address, stop, counts):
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


async def stalled_body(host, port, source_address, stop, counts):
    reader, writer = await connect(host, port, source_address)
    counts["connections"] += 1
    writer.write(f"POST /cloud/analytics HTTP/1.1\r\nHost: x\r\nContent-Length: {BODY_BYTES}\r\n\r\n".encode())
    writer.write(b" " * (BODY_BYTES - 1))
    try:
        await asyncio.wait_for(drain_forever(reader), timeout=max(stop - time.monotonic(), 0.01))
    except asyncio.TimeoutError:
        pass
    finally:
        writer.close()


async def flooder(host, port, source_address, stop, counts):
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


async def again_and_again(attack, host, port, source_address, stop, counts):
    while time.monotonic() < stop:
        try:
            await attack(host, port, source_address, stop, counts)
        except (OSError, asyncio.IncompleteReadError, asyncio.LimitOverrunError, ConnectionError):
            counts["refused"] += 1
            await asyncio.sleep(0.5)


async def health(host, port):
    """Milliseconds for one /healthz on a new connection; 10,000 when there is no answer within 10 s."""
    start = time.monotonic()
    try:
        reader, writer = await asyncio.wait_for(asyncio.open_connection(host, port), timeout=10)
        writer.write(b"GET /healthz HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
        answer = await asyncio.wait_for(reader.read(64), timeout=10)
        writer.close()
        if not answer.startswith(b"HTTP/1.1 200"):
            return 10_000.0
    except (OSError, asyncio.TimeoutError):
        return 10_000.0
    return (time.monotonic() - start) * 1000


async def probe(host, port, until, times):
    while time.monotonic() < until:
        times.append(await health(host, port))
        await asyncio.sleep(0.2)


def summary(times):
    ordered = sorted(times)
    if not ordered:
        return {}
    return {"checks": len(ordered), "p50_ms": round(ordered[len(ordered) // 2], 1),
            "max_ms": round(ordered[-1], 1)}


async def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("attack", choices=["strangers", "bodies", "queue"])
    parser.add_argument("--server", default="http://127.0.0.1:8750")
    parser.add_argument("--links", type=int, default=1000)
    parser.add_argument("--hosts", type=int, default=1, help="loopback addresses to attack from")
    parser.add_argument("--seconds", type=float, default=30)
    options = parser.parse_args()
    host, port = options.server.split("//")[1].rsplit(":", 1)
    port = int(port)
    _, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))

    attack = {"strangers": stranger, "bodies": stalled_body, "queue": flooder}[options.attack]
    counts = {"connections": 0, "refused": 0}
    stop = time.monotonic() + options.seconds
    during, after = [], []
    attackers = [asyncio.ensure_future(again_and_again(attack, host, port, source(i, options.hosts), stop, counts))
                 for i in range(options.links)]
    await probe(host, port, stop, during)
    await asyncio.gather(*attackers, return_exceptions=True)
    await probe(host, port, time.monotonic() + 10, after)
    print(json.dumps({"attack": options.attack, "links": options.links, "hosts": options.hosts, **counts,
                      "healthz_during": summary(during), "healthz_after": summary(after)}))


if __name__ == "__main__":
    asyncio.run(main())
