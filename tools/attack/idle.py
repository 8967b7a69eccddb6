#!/usr/bin/env python3
"""What an idle link costs a vantorra-server: links that upgrade, say hello and then fall silent, as a host that
holds many open at once would, over plain sockets and over TLS.

    idle.py BIN_FOLDER [EARLIER_BIN_FOLDER] [--links 400] [--runs 3] [--core N] [--group X25519]

Each run starts a one-thread server of each build, plain and then with a certificate made for it, opens a few links
and closes them (so that what the first handshake sets up once is not counted), and takes its resident memory. It then
opens --links links, each from one of a few loopback addresses 127.0.x.y, waits until every one has been welcomed and
a second more, and takes the resident memory again: the growth over the links is a link's cost. The links are opened
all at once, as a crowd would come back to a restarted server, and again 8 at a time. They are measured inside the
5 s that a link has to sign in. The builds, kinds and ways take turns, --runs times; the last line is JSON with every
figure in KiB a link, and each one's median and range.
"""

import argparse
import asyncio
import json
import os
import socket
import ssl
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from links import HELLO, UPGRADE, connect, frame, source

# Fewer than a server lets an address hold before signing in.
LINKS_PER_ADDRESS = 16
HOSTS = 250
WARM_LINKS = 8
# As a few players' links would come in together, where a crowd's come at once.
FEW_AT_ONCE = 8
SETTLE_SECONDS = 1.0
# A link has 5 s to sign in; past this the figure would miss links already closed.
SIGN_IN_SECONDS = 4.0


def resident_kib(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1])
    raise RuntimeError("no resident memory")


async def welcomed(port, host, tls):
    """A link from host number `host` that has upgraded, said hello and read its welcome."""
    reader, writer = await connect("127.0.0.1", port, source(host, HOSTS))
    # As the game's links do, so that no request waits for the acknowledgement of the one before.
    writer.get_extra_info("socket").setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    if tls:
        await writer.start_tls(tls, server_hostname="127.0.0.1")
    writer.write(UPGRADE)
    answer = await reader.readuntil(b"\r\n\r\n")
    if not answer.startswith(b"HTTP/1.1 101"):
        raise ConnectionError(f"not upgraded: {answer[:40]!r}")
    writer.write(frame(HELLO))
    head = await reader.readexactly(2)
    await reader.readexactly(head[1] & 0x7F)
    return writer


async def links_cost(pid, port, count, together, tls):
    """KiB of resident memory that `count` idle links add, opened `together` at a time."""
    for writer in await asyncio.gather(*(welcomed(port, HOSTS - 1, tls) for _ in range(WARM_LINKS))):
        writer.close()
    await asyncio.sleep(SETTLE_SECONDS)
    before = resident_kib(pid)
    started = time.monotonic()
    writers = []
    for first in range(0, count, together):
        writers += await asyncio.gather(*(welcomed(port, i // LINKS_PER_ADDRESS, tls)
                                          for i in range(first, min(first + together, count))))
    await asyncio.sleep(SETTLE_SECONDS)
    after = resident_kib(pid)
    if time.monotonic() - started > SIGN_IN_SECONDS:
        sys.exit("the links took too long to open: some were closed before they were measured")
    for writer in writers:
        writer.close()
    return (after - before) / count


def measure(programs, folder, core, count, together, tls, group):
    options = ["--cert", str(folder / "cert.pem"), "--key", str(folder / "key.pem")] if tls else []
    with tempfile.TemporaryDirectory(dir=folder) as data:
        server = subprocess.Popen([programs / "vantorra-server", "--listen", "127.0.0.1:0", "--data", data,
                                   "--threads", "1", *options], stdout=subprocess.PIPE, text=True,
                                  preexec_fn=lambda: os.sched_setaffinity(0, {core}))
        try:
            line = server.stdout.readline()
            if not line:
                sys.exit(f"{programs / 'vantorra-server'} did not start")
            port = int(line.split()[-1].rsplit(":", 1)[1])
            context = None
            if tls:
                context = ssl.create_default_context(cafile=folder / "cert.pem")
                if group:
                    context.set_ecdh_curve(group)
            return asyncio.run(links_cost(server.pid, port, count, together, context))
        finally:
            server.terminate()
            server.wait()


def make_certificate(folder):
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                    "-days", "2", "-subj", "/CN=idle", "-addext", "subjectAltName=IP:127.0.0.1",
                    "-keyout", folder / "key.pem", "-out", folder / "cert.pem"], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("programs", type=Path)
    parser.add_argument("earlier", type=Path, nargs="?")
    parser.add_argument("--links", type=int, default=400)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--core", type=int, default=max(os.sched_getaffinity(0)), help="the server's core")
    parser.add_argument("--group", help="the one key exchange group that the client offers, in place of its settings'")
    arguments = parser.parse_args()
    builds = {"earlier": arguments.earlier.resolve()} if arguments.earlier else {}
    builds["this"] = arguments.programs.resolve()
    ways = {"at once": arguments.links, f"{FEW_AT_ONCE} at a time": FEW_AT_ONCE}
    figures = {f"{build} {kind} {way}": [] for build in builds for kind in ("plain", "tls") for way in ways}
    with tempfile.TemporaryDirectory() as folder:
        make_certificate(Path(folder))
        for _ in range(arguments.runs):
            for build, programs in builds.items():
                for kind in ("plain", "tls"):
                    for way, together in ways.items():
                        kib = measure(programs, Path(folder), arguments.core, arguments.links, together, kind == "tls",
                                      arguments.group)
                        print(f"{build} build, {arguments.links} idle {kind} links opened {way}: {kib:.1f} KiB a link",
                              flush=True)
                        figures[f"{build} {kind} {way}"].append(round(kib, 2))
    print(json.dumps({name: {"median": statistics.median(each), "range": [min(each), max(each)], "runs": each}
                      for name, each in figures.items()}))


if __name__ == "__main__":
    main()
