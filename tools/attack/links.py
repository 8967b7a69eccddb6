"""What a hostile host says to a vantorra-server: connections from an address of its choosing, WebSocket frames
and HTTP requests, and the accounts that it makes for itself."""

import asyncio
import json
import random
import socket
import ssl

HELLO = b'{"op":"hello","protocol":1,"service":"rooms","version":"1"}'
# Not the game's own form of a ping, so that the server parses each one.
PING = b'{"t":0,"op":"ping"}'
UPGRADE = (b"GET /link HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
           b"Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n")
BODY_BYTES = 256 * 1024
IP_BIND_ADDRESS_NO_PORT = getattr(socket, "IP_BIND_ADDRESS_NO_PORT", 24)
# How a client speaks to a server of https://, which a test's certificate vouches for: set once, before any connection.
TLS = None


def speak_tls(curve=None):
    """Makes every connection from here on speak TLS, trusting whatever certificate the server shows, and offering
    only `curve` for the key exchange, or by default what this machine's TLS settings offer."""
    global TLS
    TLS = ssl.create_default_context()
    TLS.check_hostname = False
    TLS.verify_mode = ssl.CERT_NONE
    if curve:
        TLS.set_ecdh_curve(curve)
    return TLS


def first_flight():
    """A TLS client's first message, after which the server waits for the client's second; once `speak_tls` has
    been called."""
    incoming, outgoing = ssl.MemoryBIO(), ssl.MemoryBIO()
    client = TLS.wrap_bio(incoming, outgoing, server_hostname="x")
    try:
        client.do_handshake()
    except ssl.SSLWantReadError:
        pass
    return outgoing.read()


def frame(text):
    """One masked text frame, with a mask of zeros."""
    if isinstance(text, dict):
        text = json.dumps(text, separators=(",", ":")).encode()
    size = len(text)
    head = bytes([0x81, 0x80 | size]) if size < 126 else bytes([0x81, 0x80 | 126, size >> 8, size & 0xFF])
    return head + b"\0\0\0\0" + text


async def server_messages(reader, counts):
    """Reads the server's frames until the link closes, counting its refusals by code and the rooms joined."""
    while True:
        head = await reader.readexactly(2)
        size = head[1] & 0x7F
        if size == 126:
            size = int.from_bytes(await reader.readexactly(2), "big")
        elif size == 127:
            size = int.from_bytes(await reader.readexactly(8), "big")
        payload = await reader.readexactly(size)
        if head[0] & 0x0F == 0x8:
            counts["answers"]["closed"] += 1
            return
        if head[0] & 0x0F != 0x1:
            continue
        message = json.loads(payload)
        if message.get("op") == "error":
            counts["answers"][message.get("code")] += 1
        elif message.get("op") in ("joined", "list"):
            counts["answers"][message["op"]] += 1
            if message["op"] == "joined" and not message.get("created"):
                counts["answers"]["joined a stranger's room"] += 1


async def request(host, port, source_address, method, path, body=None, ticket=None):
    """One request on a connection of its own; its status and its JSON answer ({} for none)."""
    reader, writer = await connect(host, port, source_address)
    data = b"" if body is None else (body if isinstance(body, bytes) else json.dumps(body).encode())
    bearer = f"Authorization: Bearer {ticket}\r\n" if ticket else ""
    writer.write(f"{method} {path} HTTP/1.1\r\nHost: x\r\nConnection: close\r\n{bearer}"
                 f"Content-Length: {len(data)}\r\n\r\n".encode() + data)
    try:
        answer = await asyncio.wait_for(reader.read(), timeout=30)
    finally:
        writer.close()
    head, _, content = answer.partition(b"\r\n\r\n")
    status = int(head.split(b" ")[1]) if head.startswith(b"HTTP/1.1 ") else 0
    try:
        parsed = json.loads(content) if content else {}
    except ValueError:
        parsed = {}
    return status, parsed


async def guest(host, port, source_address):
    """A new guest account: its backend id and ticket."""
    identity = f"flood-{random.getrandbits(64):016x}"
    status, answer = await request(host, port, source_address, "POST", "/backend/login",
                                {"Kind": "AndroidDevice", "Identity": identity, "CreateAccount": True})
    if status != 200:
        raise ConnectionError(f"no guest account: {status} {answer}")
    return answer["PlayFabId"], answer["SessionTicket"], identity


def sign_in_body(email, name=None):
    body = {"Provider": "Facebook", "Email": email, "Password": "a-right-password"}
    if name:
        body["Name"] = name
    return body


def source(index, hosts):
    host = index % hosts
    return f"127.0.{1 + host // 250}.{1 + host % 250}"


async def connect(host, port, source_address, tls=True):
    """From `source_address`, with the port left to the connection so that other programs' stay free; over TLS when
    `tls` and the server speaks it."""
    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    sock.setsockopt(socket.IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, 1)
    sock.setblocking(False)
    try:
        sock.bind((source_address, 0))
        await asyncio.get_running_loop().sock_connect(sock, (host, port))
    except OSError:
        sock.close()
        raise
    if tls and TLS:
        return await asyncio.open_connection(sock=sock, ssl=TLS, server_hostname=host)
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
