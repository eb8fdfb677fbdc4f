'use strict';
// The admin API: plain HTTP on 127.0.0.1 for tests and for the person
// running the app. JSON in, JSON out ({ error, message, data }).
const http = require('node:http');
const { HttpError, sendJson, readJson, formPairs, pairsObject } = require('../http/respond');
const { localText, parseLocal } = require('../time');
const weather = require('../weather/overrides');
const push = require('./push');
const banners = require('../api/banner');

const ok = (data = {}) => ({ error: false, message: '', data });

function wholeNumber(body, name, { min = 0, max = Number.MAX_SAFE_INTEGER, fallback } = {}) {
  const v = body[name];
  if (v === undefined && fallback !== undefined) return fallback;
  if (!Number.isInteger(v) || v < min || v > max) throw new HttpError(400, `${name} must be a whole number from ${min} to ${max}`);
  return v;
}

function text(body, name, { fallback, optional = false } = {}) {
  const v = body[name];
  if (v === undefined || v === null) {
    if (fallback !== undefined) return fallback;
    if (optional) return null;
    throw new HttpError(400, `${name} is missing`);
  }
  if (typeof v !== 'string') throw new HttpError(400, `${name} must be a text`);
  return v;
}

function questionWait(body) {
  const q = body.questionWait;
  if (q === undefined) return undefined;
  if (!q || typeof q !== 'object' || typeof q.question_id !== 'string' || !Number.isInteger(q.count)) {
    throw new HttpError(400, 'questionWait must be { question_id: text, count: whole number }');
  }
  return q;
}

function announcement(body, kind) {
  const os = text(body, 'os', { fallback: '2' });
  if (!['0', '1', '2'].includes(os)) throw new HttpError(400, 'os must be "0", "1" or "2"');
  const options = {
    seconds: wholeNumber(body, 'seconds', { fallback: 0, max: 365 * 86400 }),
    os,
    httpStatus: wholeNumber(body, 'http_status', { fallback: 200, min: 200, max: 599 }),
  };
  if (kind === 'maintenance') options.durationSeconds = wholeNumber(body, 'duration_seconds', { fallback: 3600, min: 1, max: 30 * 86400 });
  return options;
}

function remoteMessage(body) {
  const message = {
    image: text(body, 'image', { optional: true }),
    top_message: text(body, 'top_message', { optional: true }),
    bottom_message: text(body, 'bottom_message', { optional: true }),
  };
  if (!message.image && !message.top_message && !message.bottom_message) throw new HttpError(400, 'give top_message, bottom_message or image');
  const sendTime = text(body, 'send_time', { optional: true });
  if (sendTime !== null) {
    if (Number.isNaN(parseLocal(sendTime))) throw new HttpError(400, 'send_time must be "yyyy-MM-dd HH:mm:ss"');
    message.send_time = sendTime;
  } else {
    message.send_time = localText(Date.now() + wholeNumber(body, 'delay_seconds', { fallback: 0, max: 30 * 86400 }) * 1000);
  }
  return message;
}

// At most what a test needs to see a huge answer refused.
const MAX_FILLER = 16 * 1024 * 1024;

function weatherAnswer(body) {
  const endpoint = text(body, 'endpoint');
  if (!weather.ENDPOINTS.includes(endpoint)) throw new HttpError(400, `endpoint must be one of ${weather.ENDPOINTS.join(', ')}`);
  const status = wholeNumber(body, 'http_status', { fallback: 200, min: 200, max: 599 });
  if (body.json !== undefined) return { endpoint, answer: { status, json: body.json } };
  const filler = wholeNumber(body, 'filler_bytes', { fallback: 0, max: MAX_FILLER });
  const start = text(body, 'text', { fallback: '' });
  return { endpoint, answer: { status, text: filler > start.length ? start + ' '.repeat(filler - start.length) : start } };
}

// The devices a push message goes to: the one token asked for, or every registered one.
async function pushMessage(body, store) {
  const { line, problem } = push.messageLine(body.data);
  if (problem) throw new HttpError(400, problem);
  const token = text(body, 'token', { optional: true });
  if (token !== null && !push.TOKEN.test(token)) throw new HttpError(400, 'token must be letters, digits, "-" or "_"');
  const tokens = token !== null ? [token] : [...new Set(store.users().map((u) => u.record.device_token).filter((t) => t && push.TOKEN.test(t)))];
  const results = await Promise.all(tokens.map((t) => push.deliver(t, line)));
  return ok({ tokens: tokens.length, delivered: results.filter(Boolean).length });
}

function routes({ store, operator, chat, onReset }) {
  return {
    'GET /state': () =>
      ok({
        maintenance: operator.describe('maintenance'),
        update: operator.describe('update'),
        notice_total: store.noticeTotal(),
        remote_messages: store.state.remote_messages.length,
        chat_clients: chat.clientCount(),
      }),
    'POST /maintenance': (body) => ok(operator.announce('maintenance', announcement(body, 'maintenance'))),
    'DELETE /maintenance': () => (operator.clear('maintenance'), ok()),
    'POST /update': (body) => ok(operator.announce('update', announcement(body, 'update'))),
    'DELETE /update': () => (operator.clear('update'), ok()),
    'POST /notices/total': (body) => {
      store.state.notice_total = wholeNumber(body, 'total', { max: 2 ** 31 - 1 });
      store.save();
      return ok({ total_news: store.noticeTotal() });
    },
    'POST /remote-messages': (body) => ok(store.addRemoteMessage(remoteMessage(body))),
    'GET /remote-messages': () => ok(store.state.remote_messages),
    // The banner set in the shape of data/banners.json; DELETE returns to the one started with.
    'PUT /banners': (body) => (store.setBanners(banners.checkSet(body)), ok(store.bannerSet())),
    'DELETE /banners': () => (store.setBanners(null), ok(store.bannerSet())),
    'POST /chat/next-reply': (body) => ok({ queued: chat.queueNext(text(body, 'value'), questionWait(body)) }),
    'POST /chat/send': (body) => ok({ clients: chat.sendToAll(text(body, 'value'), questionWait(body)) }),
    'POST /chat/disconnect': () => ok({ clients: chat.disconnectAll() }),
    'GET /chat/events': (body, query) => {
      const since = Number.parseInt(query.since || '0', 10);
      return ok(chat.eventsSince(Number.isFinite(since) ? since : 0));
    },
    'POST /weather/answer': (body) => {
      const { endpoint, answer } = weatherAnswer(body);
      weather.set(endpoint, answer);
      return ok({ endpoint });
    },
    'DELETE /weather/answer': () => (weather.clear(), ok()),
    'GET /weather/requests': () => ok(weather.seen()),
    'POST /push': (body) => pushMessage(body, store),
    'GET /users': () => ok(store.users().map((u) => ({ record: u.record, registration_fields: u.registration_fields, forms: u.forms }))),
    'GET /contacts': () => ok(store.state.contacts),
    'POST /reset': () => {
      store.reset();
      onReset();
      return ok();
    },
  };
}

function createAdminServer(services) {
  const table = routes(services);
  return http.createServer(async (req, res) => {
    const [pathname, queryText = ''] = (req.url || '/').split('?', 2);
    const route = table[`${req.method} ${pathname}`];
    try {
      if (!route) throw new HttpError(404, `no ${req.method} ${pathname}; see server/README.md`);
      const body = req.method === 'GET' || req.method === 'DELETE' ? {} : await readJson(req);
      sendJson(res, 200, await route(body, pairsObject(formPairs(queryText))));
    } catch (e) {
      const status = e instanceof HttpError ? e.status : 500;
      if (!(e instanceof HttpError)) console.error(`admin: ${req.method} ${pathname}: ${e.stack || e}`);
      sendJson(res, status, { error: true, message: e instanceof HttpError ? e.message : 'server error', data: {} });
    }
  });
}

module.exports = { createAdminServer };
