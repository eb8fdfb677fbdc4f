'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { startServer, SERVER_DIR, CA } = require('../testing/helpers');

const MAIN = path.join(SERVER_DIR, 'src', 'main.js');

test('prints READY once and exits cleanly on SIGTERM and SIGINT', async () => {
  for (const signal of ['SIGTERM', 'SIGINT']) {
    const server = await startServer();
    const socket = await server.socket();
    const exited = new Promise((resolve) => server.child.once('exit', (code, sig) => resolve({ code, sig })));
    server.child.kill(signal);
    assert.deepEqual(await exited, { code: 0, sig: null });
    socket.close();
    assert.equal(server.ports.stdout().trim().split('\n').length, 1);
    await server.stop();
  }
});

test('SIGTERM ends at once while a peer holds a socket open in each stage of a connection', { timeout: 5000 }, async () => {
  const net = require('node:net');
  const tls = require('node:tls');
  const server = await startServer();
  const sockets = [];
  const open = (make) =>
    new Promise((resolve) => {
      const socket = make();
      socket.on('error', () => {});
      sockets.push(socket);
      socket.once(socket instanceof tls.TLSSocket ? 'secureConnect' : 'connect', resolve);
    });
  // Before its TLS handshake, on each port.
  for (const port of [server.ports.chat, server.ports.api, server.ports.admin]) await open(() => net.connect(port, '127.0.0.1'));
  // A request whose body never ends, and a joined chat client.
  await open(() => tls.connect({ host: '127.0.0.1', port: server.ports.api, ca: CA }));
  sockets.at(-1).write('POST /api/2/users/register.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\na=');
  const chat = await server.socket();
  const heard = new Promise((resolve) => chat.once('disconnect', resolve));
  const exited = new Promise((resolve) => server.child.once('exit', (code) => resolve(code)));
  const began = Date.now();
  server.child.kill('SIGTERM');
  assert.equal(await exited, 0);
  assert.ok(Date.now() - began < 1500, `took ${Date.now() - began} ms`);
  assert.equal(await heard, 'io server disconnect');
  for (const socket of sockets) socket.destroy();
  await server.stop();
});

test('the chat speaks Engine.IO 4 on a plain websocket, with the ping timing of the options', async () => {
  const server = await startServer(['--ping-interval', '300', '--ping-timeout', '400']);
  // The transport the socket.io package itself uses, as the app's own client would connect.
  const WebSocket = require('ws');
  const ws = new WebSocket(`wss://127.0.0.1:${server.ports.chat}/socket.io/?EIO=4&transport=websocket`, { ca: CA });
  const open = await new Promise((resolve, reject) => {
    ws.once('message', (data) => resolve(String(data)));
    ws.once('error', reject);
  });
  assert.equal(open[0], '0');
  const handshake = JSON.parse(open.slice(1));
  assert.deepEqual([handshake.pingInterval, handshake.pingTimeout], [300, 400]);
  ws.close();
  await server.stop();
});

test('bad options and missing certificates end with a message, not a trace', () => {
  const bad = spawnSync(process.execPath, [MAIN, '--chat-port', 'x']);
  assert.equal(bad.status, 2);
  assert.match(bad.stderr.toString(), /whole number/);
  const unknown = spawnSync(process.execPath, [MAIN, '--colour', 'pink']);
  assert.equal(unknown.status, 2);
  const noCerts = spawnSync(process.execPath, [MAIN, '--chat-port', '0', '--api-port', '0', '--admin-port', '0', '--certs', os.tmpdir() + '/none', '--store', fs.mkdtempSync(path.join(os.tmpdir(), 'lumora-'))]);
  assert.equal(noCerts.status, 1);
  assert.match(noCerts.stderr.toString(), /make-certs/);
});

test('make-certs keeps a valid CA and makes a server certificate for 127.0.0.1 and localhost', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'lumora-certs-'));
  const tool = path.join(SERVER_DIR, 'tools', 'make-certs');
  execFileSync(tool, [dir], { stdio: 'ignore' });
  const ca = fs.readFileSync(path.join(dir, 'ca.pem'));
  fs.rmSync(path.join(dir, 'server.pem'));
  execFileSync(tool, [dir], { stdio: 'ignore' });
  assert.deepEqual(fs.readFileSync(path.join(dir, 'ca.pem')), ca);
  const cert = new (require('node:crypto').X509Certificate)(fs.readFileSync(path.join(dir, 'server.pem')));
  assert.match(cert.subjectAltName, /IP Address:127\.0\.0\.1/);
  assert.match(cert.subjectAltName, /DNS:localhost/);
  assert.ok(cert.verify(new (require('node:crypto').X509Certificate)(ca).publicKey));
  assert.equal(fs.statSync(path.join(dir, 'ca.key')).mode & 0o077, 0);
  fs.rmSync(dir, { recursive: true, force: true });
});
