#!/usr/bin/env python3
"""Gives what a whole TLS handshake costs a vantorra-server on this machine: the CPU time of the server's process over
--count handshakes made one after another, each on a connection of its own that closes once it is done, divided by
their number.

    handshake_cost.py --server https://127.0.0.1:8750 --pid PID --count 1000 [--curve secp384r1]
"""

import argparse
import json
import socket

from floods import cpu_seconds
from links import speak_tls


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--server", default="https://127.0.0.1:8750")
    parser.add_argument("--pid", type=int, required=True, help="the server's process")
    parser.add_argument("--count", type=int, default=1000)
    parser.add_argument("--curve", help="the one key exchange curve offered; by default this machine's settings choose")
    options = parser.parse_args()
    host, port = options.server.split("//")[1].rsplit(":", 1)
    tls = speak_tls(options.curve)
    before = cpu_seconds(options.pid)
    for _ in range(options.count):
        with socket.create_connection((host, int(port))) as plain, tls.wrap_socket(plain, server_hostname=host):
            pass
    spent = cpu_seconds(options.pid) - before
    print(json.dumps({"handshakes": options.count, "curve": options.curve or "default",
                      "server_cpu_ms_each": round(1000 * spent / options.count, 3)}))


if __name__ == "__main__":
    main()
