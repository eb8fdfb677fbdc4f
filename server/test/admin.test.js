'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { startServer } = require('../testing/helpers');

let server;
before(async () => {
  server = await startServer();
});
after(() => server.stop());

const STATUS = '/api/2/maintenance/status.php';
const japanNow = () => Date.now() + 9 * 3600000;
// "yyyy-MM-dd HH:mm:ss" of Japan time as epoch milliseconds.
const japanMs = (text) => Date.parse(`${text.replace(' ', 'T')}Z`);

test('a maintenance announced ahead shows in the status answer and stops nothing yet', async () => {
  const set = await server.admin('POST', '/maintenance', { seconds: 90, os: '0' });
  assert.equal(set.error, false);
  const { maintenance } = (await server.api(STATUS)).json.data;
  assert.equal(maintenance.os, '0');
  const ahead = (japanMs(maintenance.begin_time) - japanMs(maintenance.now_time)) / 1000;
  assert.ok(ahead >= 89 && ahead <= 91, String(ahead));
  assert.ok(Math.abs(japanMs(maintenance.now_time) - japanNow()) < 2000);
  assert.ok(japanMs(maintenance.end_time) > japanMs(maintenance.begin_time));
  assert.equal((await server.api('/api/2/data/data.php?uuid=x')).json.error, false);
});

test('a maintenance at once answers "maintenance" everywhere but the status, with the chosen HTTP status', async () => {
  await server.admin('POST', '/maintenance', { seconds: 0, http_status: 500 });
  const api = await server.api('/api/2/banner/banner.php?uuid=x', { headers: { os: '0' } });
  assert.deepEqual([api.status, api.json.message], [500, 'maintenance']);
  const registration = await server.post('/api/2/user/user.php', { uuid: 'u1', device_name: 'pc', app_version: '1', is_ios: '0', entry_date: 'now' });
  assert.equal(registration.json.message, 'maintenance');
  const profile = await server.post('/api/2/user/user.php', { device_token: '', uuid: 'u1', food: 'パン' });
  assert.equal(profile.text, 'mente');
  const tutorial = await server.post('/api/2/user/user.php', { uuid: 'u1', chara_id: '1', is_tutofinish: '4' });
  assert.equal(tutorial.json[0].is_tutofinish, '4');
  assert.equal((await server.api(STATUS)).json.error, false);

  await server.admin('DELETE', '/maintenance');
  assert.equal((await server.api('/api/2/banner/banner.php?uuid=x')).json.message, '');
});

test('an update for one platform leaves the others alone', async () => {
  await server.admin('POST', '/update', { seconds: 0, os: '1' });
  assert.equal((await server.api('/api/2/ng_word/ng_word.php?uuid=x', { headers: { os: '0' } })).json.message, '');
  await server.admin('POST', '/update', { seconds: 0, os: '2' });
  assert.equal((await server.api('/api/2/ng_word/ng_word.php?uuid=x', { headers: { os: '0' } })).json.message, 'update-version');
  const profile = await server.post('/api/2/user/user.php', { device_token: '', uuid: 'u1' });
  assert.equal(profile.text, 'update');
  const { update } = (await server.api(STATUS)).json.data;
  assert.equal(update.os, '2');
  await server.admin('DELETE', '/update');
  assert.equal((await server.api(STATUS)).json.data.update.begin_time, undefined);
});

test('the notice total and the remote messages follow the admin API', async () => {
  await server.admin('POST', '/notices/total', { total: 7 });
  assert.equal((await server.api('/api/2/news/total.php?uuid=x&group_id=0')).json.data.total_news, 7);

  const queued = await server.admin('POST', '/remote-messages', { send_time: '2030-05-01 10:00:00', top_message: 'やっほー,【名前】さん', image: 'content:pictures/picture_05.png' });
  assert.equal(queued.error, false);
  const list = (since) => server.api(`/api/2/remote_message/remote_message.php?uuid=x&send_time=${encodeURIComponent(since)}`).then((r) => r.json.data.remote_messages);
  const [m] = await list('2030-05-01 09:00:00');
  assert.deepEqual(Object.keys(m), ['remote_messages_id', 'send_time', 'image', 'top_message', 'bottom_message']);
  assert.deepEqual([m.send_time, m.top_message, m.bottom_message], ['2030-05-01 10:00:00', 'やっほー,【名前】さん', null]);
  assert.equal((await server.api(new URL(m.image).pathname)).status, 200);
  assert.deepEqual(await list('2030-05-01 10:00:01'), []);
});

test('reset forgets users and messages; malformed admin requests get error true', async () => {
  await server.post('/api/2/user/user.php', { uuid: 'u9', device_name: 'pc', app_version: '1', is_ios: '0', entry_date: 'now' });
  assert.ok((await server.admin('GET', '/users')).data.length > 0);
  await server.admin('POST', '/reset');
  assert.deepEqual((await server.admin('GET', '/users')).data, []);
  assert.equal((await server.admin('GET', '/state')).data.remote_messages, 0);
  const first = await server.post('/api/2/user/user.php', { uuid: 'u9', device_name: 'pc', app_version: '1', is_ios: '0', entry_date: 'now' });
  assert.equal(first.json.data.user[0].user_id, '1');

  const bad = [
    ['POST', '/maintenance', { seconds: -5 }],
    ['POST', '/maintenance', { os: 'android' }],
    ['POST', '/notices/total', { total: 'many' }],
    ['POST', '/remote-messages', { send_time: 'tomorrow', top_message: 'x' }],
    ['POST', '/remote-messages', {}],
    ['POST', '/chat/next-reply', { value: 3 }],
    ['GET', '/nothing-here', undefined],
  ];
  for (const [method, p, body] of bad) {
    const r = await server.admin(method, p, body);
    assert.equal(r.error, true, `${method} ${p}`);
  }
});

test('weather answers set by the operator stand in until cleared, and the requests are listed in order', async () => {
  const forecast = '/api/2/weather/weather.php?latitude=35.6812&longitude=139.7671&time=1766400000&uuid=device-a';
  await server.admin('DELETE', '/weather/answer');
  await server.admin('POST', '/weather/answer', { endpoint: 'weather', json: { error: false, data: { dark_sky: {} } } });
  assert.deepEqual((await server.api(forecast)).json, { error: false, data: { dark_sky: {} } });
  await server.admin('POST', '/weather/answer', { endpoint: 'icon', text: '{"error":false}', filler_bytes: 100000, http_status: 500 });
  const icons = await server.api('/api/2/weather/icon.php?uuid=x');
  assert.equal(icons.status, 500);
  assert.equal(icons.text.length, 100000);
  const seen = (await server.admin('GET', '/weather/requests')).data;
  assert.deepEqual(seen.map((r) => r.endpoint), ['weather', 'icon']);
  assert.deepEqual(seen[0].query.map(([k]) => k), ['latitude', 'longitude', 'time', 'uuid']);
  const bad = await server.admin('POST', '/weather/answer', { endpoint: 'elsewhere', text: '' });
  assert.equal(bad.error, true);
  await server.admin('DELETE', '/weather/answer');
  assert.ok((await server.api(forecast)).json.data.dark_sky.currently);
  assert.deepEqual((await server.admin('GET', '/weather/requests')).data.map((r) => r.endpoint), ['weather']);
});

test('the banner set follows the admin API until it is deleted or the store reset', async () => {
  const banners = () => server.api('/api/2/banner/banner.php?uuid=x').then((r) => r.json.data.banner);
  const standard = await banners();
  assert.equal(standard.length, 4);
  const set = await server.admin('PUT', '/banners', {
    banner: [{ position: '2', picture: 'banner_3', redirect: 'Memo', news_id: '', url: '', begin_time: '2026-01-01 00:00:00' }],
    banner_group_id: 7,
    just_once: '1',
  });
  assert.equal(set.error, false);
  const [[slot]] = await banners();
  assert.deepEqual([slot.position, slot.redirect, slot.banner_group_id, slot.just_once, 'end_time' in slot], ['2', 'Memo', 7, '1', false]);
  assert.match(slot.file_name, /\/banners\/banner_3\.png$/);
  for (const body of [{}, { banner: [{ position: 1, picture: 'banner_1' }] }, { banner: [{ picture: '../store' }] }]) {
    assert.equal((await server.admin('PUT', '/banners', body)).error, true, JSON.stringify(body));
  }
  await server.admin('DELETE', '/banners');
  assert.deepEqual(await banners(), standard);
  await server.admin('PUT', '/banners', { banner: [] });
  await server.admin('POST', '/reset');
  assert.deepEqual(await banners(), standard);
});
