'use strict';
// Starts the three servers of the operator side on one store.
const https = require('node:https');
const { loadTls } = require('./tls');
const { Store } = require('./store');
const { Operator } = require('./operator');
const { ReplyEngine } = require('./replies/engine');
const { ChatServer } = require('./chat/server');
const { createApiServer } = require('./http/api-server');
const { createAdminServer } = require('./admin/admin-server');

const ADMIN_HOST = '127.0.0.1';

function listen(server, port, host) {
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      server.off('error', reject);
      resolve(server.address().port);
    });
  });
}

function closeServer(server) {
  return new Promise((resolve) => {
    server.close(() => resolve());
    server.closeAllConnections?.();
  });
}

/** Starts everything; resolves to { ports: { chat, api, admin }, close() }. */
async function start(opts) {
  const tls = loadTls(opts.certs);
  const store = new Store(opts.store);
  const operator = new Operator(store);

  const chatHttps = https.createServer({ ...tls }, (req, res) => {
    res.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
    res.end('not found');
  });
  const chat = new ChatServer(chatHttps, {
    store,
    engine: new ReplyEngine(),
    replyDelay: opts.replyDelay,
    pingInterval: opts.pingInterval,
    pingTimeout: opts.pingTimeout,
  });

  let apiPort = opts.apiPort;
  const api = createApiServer({ tls, store, operator, contentDir: opts.content, host: opts.host, port: () => apiPort });
  const admin = createAdminServer({ store, operator, chat, onReset: () => chat.clearQueue() });

  const ports = {};
  ports.chat = await listen(chatHttps, opts.chatPort, opts.host);
  ports.api = apiPort = await listen(api, opts.apiPort, opts.host);
  ports.admin = await listen(admin, opts.adminPort, ADMIN_HOST);

  async function close() {
    await chat.close();
    await Promise.all([closeServer(chatHttps), closeServer(api), closeServer(admin)]);
  }
  return { ports, close };
}

module.exports = { start };
