'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { startServer, next, talking } = require('../testing/helpers');
const catalogue = require('../data/catalogue.json');

const FIELDS = ['user_id', 'chara_id', 'value', 'reply_time', 'item_id', 'lovers_level', 'episode_id', 'is_add_point',
  'add_lovers_point', 'event_reply_id', 'add_event_lovers_point', 'is_event_add_point', 'event_master_id', 'questionWait', 'eventQuestionWait'];

let server;
let socket;
before(async () => {
  server = await startServer();
  socket = await server.socket();
});
after(async () => {
  socket.close();
  await server.stop();
});

/** Sends a line and resolves to [echo, reply]. */
async function say(value, opts) {
  const echo = next(socket, 'publishme');
  const reply = next(socket, 'publish');
  socket.emit('publish', talking('7', value, opts));
  return [await echo, await reply];
}

test('the echo carries the line exactly as received, in a full payload', async () => {
  const escaped = 'a&amp;b &lt;i&gt; &#x2F; &quot;q&quot; ＼';
  const [echo] = await say(escaped);
  assert.equal(echo.value, escaped);
  assert.equal(echo.chara_id, '1');
  assert.equal(echo.user_id, '7');
  assert.deepEqual(Object.keys(echo), FIELDS);
});

test('a reply is comma-joined lines with chara_id "1" and an HH:mm time', async () => {
  const [, reply] = await say('三行でお話しして');
  assert.equal(reply.value, 'いちぎょうめだよ,[stamp:1],さんぎょうめだよ');
  assert.equal(reply.chara_id, '1');
  assert.match(reply.reply_time, /^\d{2}:\d{2}$/);
  assert.deepEqual(Object.keys(reply), FIELDS);
  for (const name of FIELDS.slice(0, 13)) assert.equal(typeof reply[name], 'string', name);
});

test('a stamp gets a stamp of the catalogue back', async () => {
  const stampIds = catalogue.stamp.map((s) => s.item_id);
  for (const id of ['2', '11']) {
    const [, reply] = await say(`[stamp:${id}]`, { itemId: id });
    const first = reply.value.split(',')[0];
    const m = /^\[stamp:(\d+)\]$/.exec(first);
    assert.ok(m, reply.value);
    assert.ok(stampIds.includes(m[1]), m[1]);
  }
});

test('the question flow is carried by questionWait until its end', async () => {
  const [, asked] = await say('質問して！');
  assert.deepEqual(asked.questionWait, { question_id: '1', count: 1 });
  assert.match(asked.value, /季節/);

  const [, second] = await say('夏かな', { questionWait: asked.questionWait });
  assert.match(second.value, /^夏だね！,海に行きたいな,/);
  assert.deepEqual(second.questionWait, { question_id: '1', count: 2 });

  const [, end] = await say('夜です', { questionWait: second.questionWait });
  assert.match(end.value, /夜型さん/);
  assert.deepEqual(end.questionWait, { question_id: '0', count: 0 });
});

test('a reply that needs the food is asked again with "refind" and answered without it', async () => {
  await server.admin('POST', '/chat/next-reply', { value: '【好きな食べ物】はおいしいよね' });
  const [, needsFood] = await say('ねえねえ');
  assert.equal(needsFood.value, '【好きな食べ物】はおいしいよね');

  const again = next(socket, 'publish');
  socket.emit('refind', talking('7', 'ねえねえ'));
  const answer = await again;
  assert.equal(answer.chara_id, '1');
  assert.ok(!answer.value.includes('【好きな食べ物】'), answer.value);
  assert.ok(answer.value.length > 0);

  const events = (await server.admin('GET', '/chat/events')).data.map((e) => e.event);
  assert.ok(events.includes('refind'));
});

test('the food on record fills the food line; without one the app is left to ask', async () => {
  await server.post('/api/2/user/user.php', { uuid: 'food-user', device_name: 'pc', app_version: '1', is_ios: '0', entry_date: 'now' });
  const [, unknown] = await say('ごはん食べた？');
  assert.match(unknown.value, /【好きな食べ物】/);

  const users = (await server.admin('GET', '/users')).data;
  const userId = users.find((u) => u.record.uuid === 'food-user').record.user_id;
  await server.post('/api/2/user/user.php', { device_token: '', uuid: 'food-user', user_id: userId, food: 'カレー' });
  const echo = next(socket, 'publishme');
  const reply = next(socket, 'publish');
  socket.emit('publish', talking(userId, 'ごはん食べた？'));
  await echo;
  assert.match((await reply).value, /カレーっておいしいよね/);
});

test('malformed payloads are dropped and the server keeps answering', async () => {
  socket.emit('publish');
  socket.emit('publish', 42);
  socket.emit('publish', '{not json');
  socket.emit('refind', null);
  socket.emit('connected', ['x']);
  await next(socket, 'publish'); // the refind without a payload still gets an answer
  const [echo] = await say('まだいる？');
  assert.equal(echo.value, 'まだいる？');
});

test('the admin API pushes a reply to every connected app at once', async () => {
  const reply = next(socket, 'publish');
  const sent = await server.admin('POST', '/chat/send', { value: 'おしらせだよ,[telephone:0]' });
  assert.equal(sent.data.clients, 1);
  assert.equal((await reply).value, 'おしらせだよ,[telephone:0]');
});

test('reset forgets the queued replies and the recorded events; seq goes on counting', async () => {
  await server.admin('POST', '/chat/next-reply', { value: 'のこりもの' });
  const before = (await server.admin('GET', '/chat/events')).data;
  const lastSeq = before.at(-1).seq;
  await server.admin('POST', '/reset');
  assert.deepEqual((await server.admin('GET', '/chat/events')).data, []);
  const [, reply] = await say('ただいま');
  assert.notEqual(reply.value, 'のこりもの');
  const after = (await server.admin('GET', '/chat/events')).data;
  assert.deepEqual(after.map((e) => e.event), ['publish']);
  assert.ok(after[0].seq > lastSeq);
});
