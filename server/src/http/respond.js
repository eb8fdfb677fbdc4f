'use strict';
// Small HTTP helpers shared by the API, the pages and the admin API.

const BODY_LIMIT = 256 * 1024;

class HttpError extends Error {
  constructor(status, message) {
    super(message);
    this.status = status;
  }
}

function sendJson(res, status, obj) {
  const body = Buffer.from(JSON.stringify(obj));
  res.writeHead(status, {
    'Content-Type': 'application/json; charset=utf-8',
    'Content-Length': body.length,
    'Cache-Control': 'no-store',
  });
  res.end(body);
}

function sendText(res, status, text, type = 'text/plain; charset=utf-8') {
  const body = Buffer.from(text);
  res.writeHead(status, { 'Content-Type': type, 'Content-Length': body.length, 'Cache-Control': 'no-store' });
  res.end(body);
}

/** The answer envelope every API answer shares. */
function envelope(data, message = '') {
  return { message, error: false, data };
}

function errorEnvelope(message) {
  return { message, error: true, data: {} };
}

/** Reads the whole request body (bounded). */
function readBody(req, limit = BODY_LIMIT) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    let size = 0;
    let failed = false;
    req.on('data', (c) => {
      if (failed) return;
      size += c.length;
      if (size > limit) {
        failed = true;
        reject(new HttpError(413, 'request body too large'));
        req.resume();
        return;
      }
      chunks.push(c);
    });
    req.on('end', () => failed || resolve(Buffer.concat(chunks)));
    req.on('error', (e) => failed || reject(e));
  });
}

/** URL-encoded form (or query) as [key, value] pairs in the order received. */
function formPairs(text) {
  return [...new URLSearchParams(String(text)).entries()];
}

/** Pairs as an object; a repeated key takes its last value. */
function pairsObject(pairs) {
  const o = Object.create(null);
  for (const [k, v] of pairs) o[k] = v;
  return o;
}

/** Reads an URL-encoded form body as pairs; a JSON object body is accepted too. */
async function readForm(req) {
  const body = (await readBody(req)).toString('utf8');
  const type = String(req.headers['content-type'] || '');
  if (type.includes('application/json')) {
    let parsed;
    try {
      parsed = JSON.parse(body || '{}');
    } catch {
      throw new HttpError(400, 'body is not JSON');
    }
    if (!parsed || typeof parsed !== 'object' || Array.isArray(parsed)) throw new HttpError(400, 'body must be a JSON object');
    return Object.entries(parsed).map(([k, v]) => [k, v === null || v === undefined ? '' : String(v)]);
  }
  return formPairs(body);
}

/** Reads a JSON object body ({} when empty). */
async function readJson(req) {
  const body = (await readBody(req)).toString('utf8').trim();
  if (!body) return {};
  let parsed;
  try {
    parsed = JSON.parse(body);
  } catch {
    throw new HttpError(400, 'body is not JSON');
  }
  if (!parsed || typeof parsed !== 'object' || Array.isArray(parsed)) throw new HttpError(400, 'body must be a JSON object');
  return parsed;
}

/** "https://host:port" as the request came in (Host header checked), for absolute addresses. */
function baseUrl(req, fallbackHost, fallbackPort) {
  const host = String(req.headers.host || '');
  if (/^[A-Za-z0-9.-]+(:\d{1,5})?$/.test(host) || /^\[[0-9A-Fa-f:.]+\](:\d{1,5})?$/.test(host)) {
    return `https://${host}`;
  }
  return `https://${fallbackHost}:${fallbackPort}`;
}

module.exports = {
  HttpError, sendJson, sendText, envelope, errorEnvelope, readForm, readJson, formPairs, pairsObject, baseUrl,
};
