'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { startServer } = require('../testing/helpers');
const { notices } = require('../data/notices.json');

let server;
before(async () => {
  server = await startServer();
});
after(() => server.stop());

const PAGES = ['news.php', 'contact.php', 'contact-bag.php', 'help2.5.php', 'privacy-policy.php', 'terms-of-use.php', 'backup.php', 'weather-credit.php'];

test('every page is an HTML page that can close itself and reports its load to the app', async () => {
  for (const name of PAGES) {
    const r = await server.api(`/html/${name}?os=0`);
    assert.equal(r.status, 200, name);
    assert.match(r.headers['content-type'], /^text\/html/);
    assert.match(r.text, /toApp\('close'\)/, name);
    assert.match(r.text, /toApp\('finish'\)/, name);
    assert.match(r.text, /#FFF2F4/, name);
  }
});

test('the news page lists every notice and opens one by id', async () => {
  const list = await server.api('/html/news.php?os=0');
  for (const n of notices) assert.ok(list.text.includes(`news=${n.id}`) && list.text.includes(n.title), n.id);
  const one = await server.api(`/html/news.php?os=0&news=${notices[0].id}`);
  assert.ok(one.text.includes(notices[0].body[0]));
  assert.equal((await server.api('/html/news.php?os=0&news=999')).status, 404);
  assert.equal((await server.api('/html/nothing.php?os=0')).status, 404);
});

test('links meant for the device browser are absolute and go through "browser?url="', async () => {
  const help = await server.api('/html/help2.5.php?os=0');
  assert.match(help.text, /toApp\('browser\?url=' \+ a\.href\)/);
  assert.ok(help.text.includes(`data-outside href="https://127.0.0.1:${server.ports.api}/html/terms-of-use.php?os=0"`));
});

test('a contact post is kept with the app headers and shown back escaped', async () => {
  const headers = { Uuid: 'dev-1', Username: Buffer.from('はなこ<b>').toString('base64'), Namedevice: 'Pixel 8', AppVersion: '1.0.0' };
  const form = await server.api('/html/contact.php?os=0', { headers });
  assert.ok(form.text.includes('value="はなこ&lt;b&gt;"'));
  assert.ok(!form.text.includes('はなこ<b>'));
  assert.match(form.text, /toApp\('start'\)/);

  const empty = await server.post('/html/contact.php?os=0', { nickname: 'x', message: '  ' }, headers);
  assert.equal(empty.status, 400);
  const sent = await server.post('/html/contact-bag.php?os=0', { nickname: '<script>x</script>', kind: '音が出ない', message: 'アラームが鳴りません' }, headers);
  assert.equal(sent.status, 200);
  assert.match(sent.text, /送信しました/);

  const [kept] = (await server.admin('GET', '/contacts')).data;
  assert.deepEqual([kept.form, kept.kind, kept.message, kept.nickname], ['contact-bag.php', '音が出ない', 'アラームが鳴りません', '<script>x</script>']);
  assert.deepEqual([kept.details.uuid, kept.details.user_name, kept.details.name_device], ['dev-1', 'はなこ<b>', 'Pixel 8']);
  const again = await server.post('/html/contact.php?os=0', { nickname: '<script>x</script>', message: '' }, headers);
  assert.ok(!again.text.includes('<script>x</script>'));
});

test("the character's pages are plain browser pages in the app's look, the home-page query accepted", async () => {
  for (const address of ['/html/lumora.php', '/html/lumora-channel.php', '/html/lumora.php?utm_source=lumora_app&utm_medium=talk_menu&utm_campaign=home']) {
    const r = await server.api(address);
    assert.equal(r.status, 200, address);
    assert.match(r.headers['content-type'], /^text\/html/);
    assert.match(r.text, /#FFF2F4/, address);
    assert.match(r.text, /<h1>ピルナ/, address);
    // Outside the web view nothing answers the bridge, so the page offers none.
    assert.doesNotMatch(r.text, /toApp\(/, address);
  }
  assert.match((await server.api('/html/lumora-channel.php')).text, /いっしょにおやすみ/);
  assert.equal((await server.api('/html/lumora.php', { method: 'POST' })).status, 404);
});
