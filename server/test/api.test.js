'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { startServer } = require('../testing/helpers');

let server;
let base;
before(async () => {
  server = await startServer();
  base = `https://127.0.0.1:${server.ports.api}`;
});
after(() => server.stop());

const REGISTER = { uuid: 'device-a', device_name: 'Pixel', app_version: '1.0.0', is_ios: '0', entry_date: 'now' };
const ENVELOPE = ['message', 'error', 'data'];
const PNG = Buffer.from([0x89, 0x50, 0x4e, 0x47]);
const isAddress = (text) => typeof text === 'string' && text.startsWith(`${base}/`);

async function envelope(p) {
  const r = await server.api(p);
  assert.equal(r.status, 200, `${p}: ${r.text}`);
  assert.deepEqual(Object.keys(r.json), ENVELOPE, p);
  assert.equal(r.json.error, false, p);
  return r.json.data;
}

test('registration keeps one record per uuid, gives user ids in order and a take-over code', async () => {
  const first = await server.post('/api/2/user/user.php', REGISTER);
  assert.deepEqual(Object.keys(first.json), ENVELOPE);
  const a = first.json.data.user[0];
  const b = (await server.post('/api/2/user/user.php', { ...REGISTER, uuid: 'device-b' })).json.data.user[0];
  const again = (await server.post('/api/2/user/user.php', { ...REGISTER, device_token: 'tok' })).json.data.user[0];
  assert.equal(Number(b.user_id), Number(a.user_id) + 1);
  assert.equal(again.user_id, a.user_id);
  assert.equal(again.device_token, 'tok');
  assert.equal(a.uuid, 'device-a');
  assert.match(a.passwd, /^[A-Z0-9]{8}$/);
  assert.notEqual(a.passwd, b.passwd);
  for (const v of Object.values(a)) assert.equal(typeof v, 'string');

  const users = (await server.admin('GET', '/users')).data;
  const fields = users.find((u) => u.record.uuid === 'device-a').registration_fields;
  assert.deepEqual(fields.map(([k]) => k), ['uuid', 'device_name', 'app_version', 'is_ios', 'entry_date', 'device_token']);
});

test('profile updates and record requests answer a bare array of the record', async () => {
  const me = (await server.post('/api/2/user/user.php', REGISTER)).json.data.user[0];
  const updated = await server.post('/api/2/user/user.php', { device_token: '', uuid: me.uuid, user_id: me.user_id, is_ios: '0', app_version: '1', last_name: '山田', first_name: '花子', birth_m: '4', birth_d: '1', food: 'いちご' });
  assert.ok(Array.isArray(updated.json));
  assert.deepEqual([updated.json[0].last_name, updated.json[0].first_name, updated.json[0].birth_m, updated.json[0].food], ['山田', '花子', '4', 'いちご']);
  const tuto = await server.post('/api/2/user/user.php', { uuid: me.uuid, chara_id: '1', is_tutofinish: '4' });
  assert.equal(tuto.json[0].is_tutofinish, '4');
  assert.equal(tuto.json[0].food, 'いちご');
});

test('take-over: the code and the password hand the account over; the password is not stored as given', async () => {
  const old = (await server.post('/api/2/user/user.php', { ...REGISTER, uuid: 'old-phone' })).json.data.user[0];
  const fresh = (await server.post('/api/2/user/user.php', { ...REGISTER, uuid: 'new-phone' })).json.data.user[0];
  const T = '/api/2/t_user_password.php';
  const set = await server.post(T, { uuid: 'old-phone', user_passwd: 'hana1234', setting: '1' });
  assert.equal(set.json.error, false);

  const wrong = await server.post(T, { uuid: 'new-phone', passwd: old.passwd, user_passwd: 'nope', confirm: '1' });
  assert.equal(wrong.status, 403);
  assert.equal(wrong.json.error, true);
  const codeOnly = await server.post('/api/2/user/user.php', { device_token: '', uuid: 'new-phone', user_id: fresh.user_id, passwd: old.passwd, takeover: '1' });
  assert.deepEqual(codeOnly.json, []);

  const confirm = await server.post(T, { uuid: 'new-phone', passwd: old.passwd, user_passwd: 'hana1234', confirm: '1' });
  assert.deepEqual(Object.keys(confirm.json).slice(-2), ['t_user', 't_user_password']);
  assert.equal(confirm.json.t_user[0].user_id, old.user_id);
  const pw = confirm.json.t_user_password[0];
  assert.deepEqual(Object.keys(pw), ['user_password_id', 'user_id', 'passwd', 'user_passwd', 'entry_date']);
  assert.deepEqual([pw.passwd, pw.user_passwd], [old.passwd, 'hana1234']);

  const takeover = await server.post(T, { uuid: 'new-phone', passwd: pw.passwd, user_passwd: pw.user_passwd, takeover: '1' });
  assert.equal(takeover.json.t_user[0].uuid, 'old-phone');
  const noAccount = await server.post(T, { uuid: 'new-phone', passwd: 'ZZZZZZZZ', user_passwd: 'x', takeover: '1' });
  assert.deepEqual([noAccount.json.t_user, noAccount.json.t_user_password], [[], []]);

  const own = await server.post(T, { uuid: 'old-phone' });
  assert.equal(own.json.t_user_password[0].user_passwd, '');
  assert.ok(!fs.readFileSync(path.join(server.store, 'store.json'), 'utf8').includes('hana1234'));
});

test('the catalogue has its eight arrays of seven-text records, pictures reachable as PNG', async () => {
  const { master_data: m } = await envelope('/api/2/data/data.php?uuid=device-a');
  assert.deepEqual(Object.keys(m), ['stamp', 'image', 'free_talk', 'telephone', 'alarm', 'schedule_image', 'schedule_voice', 'events']);
  assert.ok(m.stamp.length >= 12 && m.image.length >= 6);
  for (const list of Object.values(m)) {
    for (const r of list) {
      assert.deepEqual(Object.keys(r), ['item_id', 'kind', 'chara_id', 'file_name', 'file_time', 'title', 'content_text']);
      for (const v of Object.values(r)) assert.equal(typeof v, 'string');
    }
  }
  for (const r of [...m.stamp, ...m.image]) {
    assert.ok(isAddress(r.file_name), r.file_name);
    const file = await server.api(r.file_name.slice(base.length));
    assert.equal(file.status, 200, r.file_name);
    assert.equal(file.headers['content-type'], 'image/png');
    assert.deepEqual(file.body.subarray(0, 4), PNG);
  }
});

test('each stamp is titled with the words its drawing shows', async () => {
  const { master_data: m } = await envelope('/api/2/data/data.php?uuid=device-a');
  for (const r of m.stamp) {
    const drawing = path.join(__dirname, '..', 'art', 'stamps', path.basename(r.file_name, '.png') + '.svg');
    const texts = [...fs.readFileSync(drawing, 'utf8').matchAll(/<text[^>]*>([^<]*)<\/text>/g)];
    // The caption is the last text drawn; its closing marks are not part of the title.
    const caption = texts.at(-1)[1].replace(/[！!♪…]+$/u, '');
    assert.equal(r.title, caption, drawing);
  }
});

test('the weather is the same for the same place and time and has every member the screens read', async () => {
  const q = '/api/2/weather/weather.php?latitude=35.6812&longitude=139.7671&time=1766400000&uuid=device-a';
  const a = await envelope(q);
  const b = await envelope(q);
  assert.deepEqual(a, b);
  const w = a.dark_sky;
  const icons = (await envelope('/api/2/weather/icon.php?uuid=device-a')).icon.map((i) => i.data);
  const isWeather = (x) => icons.includes(x.icon) && [x.temperatureMax, x.temperatureMin, x.precipProbability].every(Number.isFinite);
  assert.ok(icons.includes(w.currently.icon));
  assert.equal(typeof w.currently.summary, 'string');
  assert.ok(Number.isFinite(w.currently.temperature) && Number.isFinite(w.currently.precipProbability));
  for (const band of ['5_11', '12_17', '18_24', '5_11_tomorrow']) assert.ok(isWeather(w.hourly[band]), band);
  assert.equal(w.daily.length, 8);
  assert.ok(w.daily.every(isWeather));
  for (const block of [w.temperature, w.uv]) {
    assert.ok(block.title && block.comment && isAddress(block.link_file));
    assert.equal((await server.api(block.link_file.slice(base.length))).status, 200);
  }
  assert.match(w.uv.uv, /^\d+$/);
  assert.ok(w.location.prefecture && w.location.area && w.location.id);

  const later = await envelope(q.replace('1766400000', String(1766400000 + 3 * 86400)));
  assert.notDeepEqual(later.dark_sky.daily, w.daily);
});

test('weather lines cover every icon, month and time band; icons are downloadable PNGs', async () => {
  const { icon } = await envelope('/api/2/weather/icon.php?uuid=x');
  const { message } = await envelope('/api/2/weather/message.php?uuid=x');
  for (const i of icon) {
    assert.deepEqual(Object.keys(i), ['weather_icon_id', 'data', 'japanese', 'status', 'file_name', 'link_file']);
    assert.match(i.file_name, /^weather\/.+\.png$/);
    const file = await server.api(i.link_file.slice(base.length));
    assert.deepEqual(file.body.subarray(0, 4), PNG, i.link_file);
  }
  for (const table of [message.now, message.future]) {
    for (const i of icon) {
      for (let month = 1; month <= 12; month++) {
        for (const time of ['morning', 'lunch', 'night']) {
          assert.ok(table.some((e) => e.icon === i.data && e.month === String(month) && e.time === time), `${i.data} ${month} ${time}`);
        }
      }
    }
  }
  assert.ok(message.now.every((e) => !e.message.includes(',') && e.message.includes('【名前】')));
  assert.ok(message.future.every((e) => e.message.split(',').length === 2));
});

test('memo backgrounds: free and locked ones, one limited, one past its end; three pictures each', async () => {
  const { memo_background: list } = await envelope('/api/2/memo_background/memo_background.php?uuid=x');
  const keys = ['memo_background_id', 'image', 'list_image', 'thumb_image', 'color', 'public_date', 'end_date', 'lock_memo_background', 'limited', 'description'];
  for (const bg of list) assert.deepEqual(Object.keys(bg), keys);
  assert.ok(list.some((bg) => bg.lock_memo_background === '0'));
  assert.ok(list.some((bg) => bg.lock_memo_background !== '0'));
  assert.ok(list.some((bg) => bg.limited === '1' && bg.description && new Date(bg.end_date) > new Date()));
  assert.ok(list.some((bg) => new Date(bg.end_date.replace(' ', 'T')) < new Date()));
  for (const bg of list) {
    for (const p of [bg.image, bg.list_image, bg.thumb_image]) assert.equal((await server.api(p.slice(base.length))).status, 200, p);
  }
});

test('notices, banners, NG words, remote messages and downloads answer the members the app reads', async () => {
  assert.ok(Number.isInteger((await envelope('/api/2/news/total.php?uuid=x&group_id=3')).total_news));

  const { banner } = await envelope('/api/2/banner/banner.php?uuid=x');
  assert.equal(banner.length, 4);
  for (const [slot] of banner) {
    for (const k of ['position', 'begin_time', 'end_time', 'url', 'file_name', 'redirect', 'news_id', 'banner_group_id', 'just_once']) assert.ok(k in slot, k);
    assert.equal((await server.api(slot.file_name.slice(base.length))).status, 200);
  }

  const { ng_words } = await envelope('/api/2/ng_word/ng_word.php?uuid=x');
  assert.equal(ng_words.length, 1);
  assert.ok(ng_words[0].split('|').length > 2);

  const { remote_messages } = await envelope('/api/2/remote_message/remote_message.php?uuid=x&send_time=2026-01-01%2000:00:00');
  assert.ok(Array.isArray(remote_messages));

  const d = await server.post('/api/2/download.php', { uuid: 'x' });
  for (const k of ['avatars', 'gachas', 'stamps', 'profiles', 'bgms', 'voices', 'event_master_ids', 'open_event_datas']) assert.ok(Array.isArray(d.json[k]), k);
  const avatar = d.json.avatars[0];
  assert.equal((await server.api(`/assets/item/avatar/assetbundle/${avatar.file_name}`)).status, 200);
  assert.equal((await server.api(`/assets/item/parts/${avatar.type_name}/${avatar.parts_file}`)).status, 200);
  assert.equal((await server.api(`/assets/bgm/${d.json.bgms[0].file_name}`)).status, 200);
  assert.equal((await server.api(`/assets/event/${d.json.event_master_ids[0].event_master_id}/talk/background/assetbundle/${d.json.event_master_ids[0].event_master_id}`)).status, 200);
});

test('malformed requests get error true and never bring the server down', async () => {
  const cases = [
    ['/api/2/weather/weather.php?latitude=north&longitude=139&time=1&uuid=x', 400],
    ['/api/2/weather/weather.php?latitude=91&longitude=139&time=1', 400],
    ['/api/2/weather/weather.php?latitude=35&longitude=139&time=soon', 400],
    ['/api/2/weather/weather.php?longitude=139&time=1', 400],
    ['/api/2/news/total.php?uuid=x&group_id=9', 400],
    ['/api/2/remote_message/remote_message.php?uuid=x&send_time=yesterday', 400],
    ['/api/2/remote_message/remote_message.php?uuid=x', 400],
    ['/api/2/no/such.php', 404],
  ];
  for (const [p, status] of cases) {
    const r = await server.api(p);
    assert.equal(r.status, status, p);
    assert.equal(r.json.error, true, p);
  }
  const wrongMethod = await server.api('/api/2/data/data.php', { method: 'POST' });
  assert.deepEqual([wrongMethod.status, wrongMethod.json.error], [405, true]);
  const badJson = await server.api('/api/2/user/user.php', { method: 'POST', raw: '{"uuid":', headers: { 'Content-Type': 'application/json' } });
  assert.deepEqual([badJson.status, badJson.json.error], [400, true]);
  const huge = await server.api('/api/2/user/user.php', { method: 'POST', raw: 'x='.padEnd(300 * 1024, 'y'), headers: { 'Content-Type': 'application/x-www-form-urlencoded' } });
  assert.deepEqual([huge.status, huge.json.error], [413, true]);
  const unknownAd = await server.post('/api/2/t_user_ad.php', { user_id: '999', advertising_id: 'a' });
  assert.equal(unknownAd.json.error, true);
  assert.equal((await server.api('/api/2/maintenance/status.php')).status, 200);
});

test('no path outside the content folder can be reached', async () => {
  fs.writeFileSync(path.join(server.store, 'secret.txt'), 'secret');
  const attempts = [
    '/content/../src/main.js',
    '/content/%2e%2e/src/main.js',
    '/content/..%2fsrc%2fmain.js',
    '/content/stamps/..%2f..%2fsrc/main.js',
    '/content/%2e%2e%5csrc%5cmain.js',
    '/content/stamps/stamp_01.png%00.txt',
    `/content/${'..%2f'.repeat(12)}etc/passwd`,
    `/content/${encodeURIComponent(path.join(server.store, 'secret.txt'))}`,
    '/assets/../../package.json',
    '/html/../src/main.js',
  ];
  for (const p of attempts) {
    const r = await server.api(p);
    assert.equal(r.status, 404, p);
    assert.ok(!r.text.includes('use strict') && !r.text.includes('secret') && !r.text.includes('root:'), p);
  }
  assert.equal((await server.api('/content/stamps/stamp_01.png')).status, 200);
});
