'use strict';
// For the tests in test/: starts a server of its own (free ports, fresh
// store) and talks to it the way the app does: https with the local CA,
// Socket.IO over wss.
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const https = require('node:https');
const http = require('node:http');
const { io } = require('socket.io-client');

const SERVER_DIR = path.resolve(__dirname, '..');
const CERTS = path.resolve(SERVER_DIR, '..', 'certs');
const CA = fs.readFileSync(path.join(CERTS, 'ca.pem'));

async function startServer(extraArgs = []) {
  const store = fs.mkdtempSync(path.join(os.tmpdir(), 'lumora-store-'));
  const child = spawn(process.execPath, [path.join(SERVER_DIR, 'src', 'main.js'),
    '--chat-port', '0', '--api-port', '0', '--admin-port', '0', '--certs', CERTS, '--store', store, '--reply-delay', '0', ...extraArgs], { stdio: ['ignore', 'pipe', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (d) => (stderr += d));
  const ports = await new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = /^READY chat=(\d+) api=(\d+) admin=(\d+)$/m.exec(out);
      if (m) resolve({ chat: +m[1], api: +m[2], admin: +m[3], stdout: () => out });
    });
    child.on('exit', (code) => reject(new Error(`server exited ${code}: ${stderr}`)));
  });
  const server = {
    ports,
    store,
    child,
    stderr: () => stderr,
    api: (p, opts) => request(https, { port: ports.api, path: p, ca: CA, ...opts }),
    admin: (method, p, body) => request(http, { port: ports.admin, path: p, method, json: body }).then((r) => r.json),
    post: (p, fields, headers = {}) => request(https, { port: ports.api, path: p, ca: CA, method: 'POST', form: fields, headers }),
    socket: () => connect(ports.chat),
    async stop() {
      if (child.exitCode === null) {
        const exited = new Promise((resolve) => child.once('exit', resolve));
        child.kill('SIGTERM');
        await exited;
      }
      fs.rmSync(store, { recursive: true, force: true });
    },
  };
  return server;
}

/** One request; resolves to { status, headers, body (Buffer), text, json (or undefined) }. */
function request(lib, { port, path: p, method = 'GET', ca, headers = {}, form, json, raw }) {
  let body = raw;
  const h = { ...headers };
  if (form) {
    body = new URLSearchParams(form).toString();
    h['Content-Type'] = 'application/x-www-form-urlencoded';
  } else if (json !== undefined) {
    body = JSON.stringify(json);
    h['Content-Type'] = 'application/json';
  }
  return new Promise((resolve, reject) => {
    const req = lib.request({ host: '127.0.0.1', port, path: p, method, ca, headers: h }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => {
        const buf = Buffer.concat(chunks);
        const text = buf.toString('utf8');
        let parsed;
        try {
          parsed = JSON.parse(text);
        } catch {
          parsed = undefined;
        }
        resolve({ status: res.statusCode, headers: res.headers, body: buf, text, json: parsed });
      });
    });
    req.on('error', reject);
    if (body !== undefined) req.write(body);
    req.end();
  });
}

function connect(port) {
  const socket = io(`wss://127.0.0.1:${port}`, { transports: ['websocket'], ca: CA, reconnection: false, forceNew: true });
  return new Promise((resolve, reject) => {
    socket.once('connect', () => resolve(socket));
    socket.once('connect_error', reject);
  });
}

/** The next `event` on the socket (rejects after `ms`). */
function next(socket, event, ms = 3000) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no "${event}" within ${ms} ms`)), ms);
    socket.once(event, (payload) => {
      clearTimeout(timer);
      resolve(payload);
    });
  });
}

/** A "publish" payload as the app sends it. */
function talking(userId, value, { itemId = '0', questionWait = { question_id: '0', count: 0 } } = {}) {
  return {
    user_id: userId, chara_id: '1', value, reply_time: '', item_id: itemId, lovers_level: '0', episode_id: '0',
    is_add_point: '0', add_lovers_point: '0', event_reply_id: '0', add_event_lovers_point: '0', is_event_add_point: '0',
    event_master_id: '0', questionWait, eventQuestionWait: { question_id: '0', count: 0 },
  };
}

module.exports = { startServer, request, next, talking, CA, SERVER_DIR };
