'use strict';
// Push messages to the app on this machine. The desktop app listens on a local
// socket named after its push token, `<token>.sock` in the folder "lumora-push"
// of the user's runtime folder (XDG_RUNTIME_DIR), and reads one JSON line per
// message: an object of text values, at most MAX_BYTES.
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');

const MAX_BYTES = 4096;
const MAX_ENTRIES = 64;
const DELIVERY_MS = 2000;
const TOKEN = /^[A-Za-z0-9_-]{1,128}$/;

/** Where the app's sockets are; the same place the app picks. */
function channelFolder() {
  const runtime = process.env.XDG_RUNTIME_DIR || path.join(os.tmpdir(), `runtime-${os.userInfo().username}`);
  return path.join(runtime, 'lumora-push');
}

/** The line for `data`, or an error text when it is no message the app takes. */
function messageLine(data) {
  if (!data || typeof data !== 'object' || Array.isArray(data)) return { problem: 'data must be an object of texts' };
  const entries = Object.entries(data);
  if (entries.length > MAX_ENTRIES) return { problem: `data may have at most ${MAX_ENTRIES} entries` };
  if (entries.some(([, v]) => typeof v !== 'string')) return { problem: 'every value of data must be a text' };
  const line = JSON.stringify(data);
  if (Buffer.byteLength(line) > MAX_BYTES) return { problem: `data must be at most ${MAX_BYTES} bytes as JSON` };
  return { line };
}

/** Writes the line to the socket of `token`; resolves to true when it went out. */
function deliver(token, line) {
  if (!TOKEN.test(token)) return Promise.resolve(false);
  const socketPath = path.join(channelFolder(), `${token}.sock`);
  if (!fs.existsSync(socketPath)) return Promise.resolve(false);
  return new Promise((resolve) => {
    let sent = false;
    const socket = net.connect({ path: socketPath });
    socket.setTimeout(DELIVERY_MS, () => socket.destroy());
    socket.once('error', () => resolve(false));
    // Once the line is with the kernel the reader gets it, so the socket need not wait for the
    // reader to hang up.
    socket.once('connect', () =>
      socket.end(`${line}\n`, () => {
        sent = true;
        socket.destroy();
      }),
    );
    socket.once('close', () => resolve(sent));
  });
}

module.exports = { channelFolder, messageLine, deliver, TOKEN };
