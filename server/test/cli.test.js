'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { startServer, SERVER_DIR } = require('../testing/helpers');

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

test('the ping timing of the chat follows the options', async () => {
  const server = await startServer(['--ping-interval', '300', '--ping-timeout', '400']);
  const socket = await server.socket();
  assert.deepEqual([socket.io.engine.pingInterval, socket.io.engine.pingTimeout], [300, 400]);
  socket.close();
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
