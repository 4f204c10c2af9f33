#!/usr/bin/python3
"""Local SMTP sink for the mail companion: takes every message it is given and
keeps it as an .eml file (the envelope in X-Envelope-From / X-Envelope-To
headers on top) in a folder. For the demo (`make run`) and the mailer's tests.

  smtp_sink.py serve --dir DIR [--host 127.0.0.1] [--port 2525|0]
               [--refuse ADDRESS]... [--tls-cert PEM --tls-key PEM [--implicit-tls]]
               [--login USER]   (the password is read from $SINK_PASSWORD)
               [--delay SECONDS]
      prints "PORT <n>" once it listens; stops on SIGTERM/SIGINT.
      --refuse answers 550 to that recipient; --tls-cert makes STARTTLS
      compulsory (--implicit-tls: TLS from the first byte instead, as on 465); --login requires authentication with those credentials;
      --delay holds each message that long before taking it (a slow server).
  smtp_sink.py summary --dir DIR
      prints the messages kept, as JSON: envelope, headers (decoded), text and
      attachments (name, base64 bytes).
"""
import argparse
import asyncio
import base64
import email
import email.policy
import json
import os
import signal
import ssl
import sys
import uuid

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


class Sink:
    def __init__(self, folder, refused, delay=0.0):
        self.folder = folder
        self.delay = delay
        self.refused = {a.lower() for a in refused}
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower() in self.refused:
            return "550 5.1.1 <%s>: mailbox unavailable" % address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if self.delay:
            await asyncio.sleep(self.delay)
        self.count += 1
        name = "%05d-%s.eml" % (self.count, uuid.uuid4().hex[:8])
        top = ("X-Envelope-From: %s\r\nX-Envelope-To: %s\r\n"
               % (envelope.mail_from, ", ".join(envelope.rcpt_tos))).encode()
        tmp = os.path.join(self.folder, "." + name + ".tmp")
        with open(tmp, "wb") as f:
            f.write(top + envelope.original_content)
        os.rename(tmp, os.path.join(self.folder, name))  # whole or not at all
        return "250 Message accepted for delivery"


def serve(args):
    os.makedirs(args.dir, exist_ok=True)
    handler = Sink(args.dir, args.refuse or [], args.delay)
    kwargs = {}
    listen_ssl = None
    if args.tls_cert:
        ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        ctx.load_cert_chain(args.tls_cert, args.tls_key)
        if args.implicit_tls:
            listen_ssl = ctx
        else:
            kwargs.update(tls_context=ctx, require_starttls=True)
    if args.login:
        secret = os.environ.get("SINK_PASSWORD", "")

        def check(server, session, envelope, mechanism, auth_data):
            ok = (isinstance(auth_data, LoginPassword)
                  and auth_data.login.decode() == args.login
                  and auth_data.password.decode() == secret)
            return AuthResult(success=ok, handled=False)

        kwargs.update(authenticator=check, auth_required=True)
        if listen_ssl is not None:
            kwargs.update(auth_require_tls=False)  # the whole connection is TLS
    else:
        kwargs.update(auth_require_tls=False)

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    server = loop.run_until_complete(
        loop.create_server(lambda: SMTP(handler, **kwargs), args.host, args.port, ssl=listen_ssl))
    port = server.sockets[0].getsockname()[1]
    print("PORT %d" % port, flush=True)
    for s in (signal.SIGTERM, signal.SIGINT):
        loop.add_signal_handler(s, loop.stop)
    loop.run_forever()
    server.close()


def summary(args):
    out = []
    names = sorted(n for n in os.listdir(args.dir) if n.endswith(".eml")) if os.path.isdir(args.dir) else []
    for n in names:
        with open(os.path.join(args.dir, n), "rb") as f:
            msg = email.message_from_binary_file(f, policy=email.policy.default)
        body = msg.get_body(preferencelist=("plain", "html"))
        out.append({
            "file": n,
            "envelope_from": str(msg["X-Envelope-From"]),
            "envelope_to": [a.strip() for a in str(msg["X-Envelope-To"]).split(",") if a.strip()],
            "from": str(msg["From"]),
            "to": [a.strip() for a in str(msg["To"]).split(",") if a.strip()],
            "headers": [k.lower() for k in msg.keys()],
            "subject": str(msg["Subject"]),
            "message_id": str(msg["Message-ID"]),
            "text": body.get_content() if body is not None else None,
            "attachments": [{"name": p.get_filename(), "type": p.get_content_type(),
                             "bytes": base64.b64encode(p.get_payload(decode=True)).decode()}
                            for p in msg.iter_attachments()],
        })
    json.dump(out, sys.stdout, ensure_ascii=False)


def main():
    p = argparse.ArgumentParser()
    sub = p.add_subparsers(dest="cmd", required=True)
    s = sub.add_parser("serve")
    s.add_argument("--dir", required=True)
    s.add_argument("--host", default="127.0.0.1")
    s.add_argument("--port", type=int, default=2525)
    s.add_argument("--refuse", action="append")
    s.add_argument("--tls-cert")
    s.add_argument("--tls-key")
    s.add_argument("--implicit-tls", action="store_true")
    s.add_argument("--login")
    s.add_argument("--delay", type=float, default=0.0)
    m = sub.add_parser("summary")
    m.add_argument("--dir", required=True)
    args = p.parse_args()
    serve(args) if args.cmd == "serve" else summary(args)


if __name__ == "__main__":
    main()
