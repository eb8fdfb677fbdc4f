'use strict';
// The https server of the api port: the API under /api/2/, the web pages
// under /html/ and the content files under /content/ and /assets/.
const https = require('node:https');
const path = require('node:path');
const routes = require('../api/routes');
const { handlePage } = require('../pages/pages');
const { serveFile } = require('./static');
const { HttpError, sendJson, sendText, errorEnvelope, readForm, formPairs, baseUrl } = require('./respond');

function splitUrl(rawUrl) {
  const q = rawUrl.indexOf('?');
  return q < 0 ? [rawUrl, ''] : [rawUrl.slice(0, q), rawUrl.slice(q + 1)];
}

async function handleApi(req, res, route, ctx) {
  if (req.method !== route.method) {
    sendJson(res, 405, errorEnvelope(`use ${route.method}`));
    return;
  }
  if (route.special !== false) {
    const special = ctx.operator.special(req.headers.os);
    if (special) {
      sendJson(res, special.status, { message: special.message, error: true, data: {} });
      return;
    }
  }
  const pairs = route.method === 'POST' ? await readForm(req) : ctx.query;
  const answer = await route.handle({ ...ctx, pairs, req });
  if (answer.text !== undefined) sendText(res, answer.status || 200, answer.text);
  else sendJson(res, answer.status || 200, answer.body);
}

function createApiServer({ tls, store, operator, contentDir, host, port }) {
  const listener = async (req, res) => {
    const [pathname, queryText] = splitUrl(req.url || '/');
    const ctx = {
      store,
      operator,
      query: formPairs(queryText),
      base: baseUrl(req, host, port()),
      contentDir,
    };
    try {
      const route = routes[pathname];
      if (route) {
        await handleApi(req, res, route, ctx);
      } else if (pathname.startsWith('/api/')) {
        sendJson(res, 404, errorEnvelope('no such endpoint'));
      } else if (pathname.startsWith('/html/')) {
        await handlePage(req, res, pathname.slice('/html/'.length), ctx);
      } else if (pathname.startsWith('/content/') && (req.method === 'GET' || req.method === 'HEAD')) {
        serveFile(req, res, contentDir, pathname.slice('/content/'.length));
      } else if (pathname.startsWith('/assets/') && (req.method === 'GET' || req.method === 'HEAD')) {
        serveFile(req, res, path.join(contentDir, 'assets'), pathname.slice('/assets/'.length));
      } else {
        sendText(res, 404, 'not found');
      }
    } catch (e) {
      const status = e instanceof HttpError ? e.status : 500;
      if (!(e instanceof HttpError)) console.error(`api: ${req.method} ${pathname}: ${e.stack || e}`);
      if (!res.headersSent) sendJson(res, status, errorEnvelope(e instanceof HttpError ? e.message : 'server error'));
      else res.destroy();
    }
  };
  return https.createServer({ ...tls }, listener);
}

module.exports = { createApiServer };
