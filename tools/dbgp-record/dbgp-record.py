#!/usr/bin/env python3
"""Records the PHP debug engine's answers for test fixtures and benchmarks.

    dbgp-record.py [--out DIR] [--raw FILE] SCRIPT.php COMMAND...

Listens on a free loopback port, runs SCRIPT.php under Xdebug (php -n with
explicit -d flags, an empty environment), sends each COMMAND after the answer
to the previous one and writes every message body the engine sends to DIR as
NN-NAME.xml (00-init.xml first). A command gets " -i N" before any " -- "
data; a command that starts with "!" is sent as written, without an id; the
command "?" sends nothing and takes the next message the engine sends.
"{uri}" in a command is the script's file URI. --raw keeps the whole
received byte stream, framing included.
"""
import argparse
import os
import socket
import subprocess
import sys
import urllib.parse


def read_message(conn, buf):
    """One framed message: digits, NUL, body, NUL. Returns (body, rest)."""
    while True:
        nul = buf.find(b"\0")
        if nul >= 0:
            length = int(buf[:nul])
            end = nul + 1 + length
            if len(buf) > end:
                return buf[nul + 1:end], buf[end + 1:]
        data = conn.recv(65536)
        if not data:
            return None, buf
        read_message.raw.append(data)
        buf += data


read_message.raw = []


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default="dbgp-recorded")
    ap.add_argument("--raw")
    ap.add_argument("script")
    ap.add_argument("commands", nargs="*")
    args = ap.parse_args()

    script = os.path.abspath(args.script)
    uri = "file://" + urllib.parse.quote(script)
    os.makedirs(args.out, exist_ok=True)

    server = socket.socket()
    server.bind(("127.0.0.1", 0))
    server.listen(1)
    server.settimeout(10)
    port = server.getsockname()[1]
    php = subprocess.Popen(
        ["php", "-n", "-d", "zend_extension=xdebug.so", "-d", "xdebug.mode=debug",
         "-d", "xdebug.start_with_request=yes", "-d", "xdebug.client_host=127.0.0.1",
         "-d", "xdebug.client_port=%d" % port, script],
        env={"PATH": "/usr/bin:/bin"}, cwd=os.path.dirname(script),
        stdout=subprocess.DEVNULL)
    conn, _ = server.accept()
    conn.settimeout(30)

    def save(n, name, body):
        path = os.path.join(args.out, "%02d-%s.xml" % (n, name))
        with open(path, "wb") as f:
            f.write(body)
        print("%s (%d bytes)" % (path, len(body)))

    body, buf = read_message(conn, b"")
    save(0, "init", body)
    tid = 0
    for n, cmd in enumerate(args.commands, start=1):
        cmd = cmd.replace("{uri}", uri)
        if cmd == "?":
            line = None
        elif cmd.startswith("!"):
            line = cmd[1:]
        else:
            tid += 1
            head, sep, data = cmd.partition(" -- ")
            line = "%s -i %d%s%s" % (head, tid, sep, data)
        if line is not None:
            conn.sendall(line.encode("utf-8") + b"\0")
        body, buf = read_message(conn, buf)
        if body is None:
            print("connection closed after: %s" % line)
            break
        save(n, "unasked" if line is None else cmd.lstrip("!").split(" ")[0], body)
    conn.close()
    if args.raw:
        with open(args.raw, "wb") as f:
            f.write(b"".join(read_message.raw))
    try:
        php.wait(timeout=10)
    except subprocess.TimeoutExpired:
        php.kill()
        sys.exit("php did not exit")


if __name__ == "__main__":
    main()
