'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');

// The server looks for the app's sockets in the runtime folder it inherits.
const runtime = fs.mkdtempSync(path.join(os.tmpdir(), 'lumora-push-test-'));
process.env.XDG_RUNTIME_DIR = runtime;
const { startServer } = require('../testing/helpers');

let server;
before(async () => {
  server = await startServer();
});
after(async () => {
  await server.stop();
  fs.rmSync(runtime, { recursive: true, force: true });
});

// A listener where the app's channel for `token` would be; resolves each line it reads.
function fakeApp(token) {
  const folder = path.join(runtime, 'lumora-push');
  fs.mkdirSync(folder, { recursive: true, mode: 0o700 });
  const lines = [];
  const listener = net.createServer((socket) => {
    let text = '';
    socket.on('data', (d) => (text += d));
    socket.on('end', () => lines.push(...text.split('\n').filter(Boolean)));
  });
  return new Promise((resolve) => listener.listen(path.join(folder, `${token}.sock`), () => resolve({ lines, close: () => listener.close() })));
}

test('a push message reaches the device of its token as one JSON line', async () => {
  const app = await fakeApp('abc123');
  const answer = await server.admin('POST', '/push', { token: 'abc123', data: { corvelValue: '7', title: 'お知らせ' } });
  assert.deepEqual(answer.data, { tokens: 1, delivered: 1 });
  assert.deepEqual(app.lines.map((l) => JSON.parse(l)), [{ corvelValue: '7', title: 'お知らせ' }]);
  app.close();
});

test('without a token the message goes to every registered device token', async () => {
  const app = await fakeApp('tok-registered');
  await server.post('/api/2/user/user.php', { uuid: 'u-push', device_token: 'tok-registered', device_name: 'pc', app_version: '1', is_ios: '0', entry_date: 'now' });
  await server.post('/api/2/user/user.php', { uuid: 'u-gone', device_token: 'tok-not-listening', device_name: 'pc', app_version: '1', is_ios: '0', entry_date: 'now' });
  const answer = await server.admin('POST', '/push', { data: { corvelValue: 'x' } });
  assert.deepEqual(answer.data, { tokens: 2, delivered: 1 });
  assert.equal(app.lines.length, 1);
  app.close();
});

test('a message the app would not take, or a token that is no plain name, is refused', async () => {
  for (const body of [
    { data: 'text' },
    { data: { n: 1 } },
    { data: Object.fromEntries(Array.from({ length: 65 }, (_, i) => [`k${i}`, 'v'])) },
    { data: { big: 'x'.repeat(5000) } },
    { token: '../../etc/x', data: { a: 'b' } },
  ]) {
    const answer = await server.admin('POST', '/push', body);
    assert.equal(answer.error, true, JSON.stringify(body).slice(0, 80));
  }
});
