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
const { loadSet: loadBannerSet } = require('./api/banner');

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

// Every socket of the server from its first byte: closeAllConnections() only knows connections
// that finished their TLS handshake, and one still in it would hold close() for minutes.
function trackSockets(server) {
  const sockets = new Set();
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.once('close', () => sockets.delete(socket));
  });
  return sockets;
}

const CLOSE_GRACE_MS = 200;

// Stops listening and ends every socket: the goodbyes already written get out, and whatever is
// still open after a short grace is cut, so a stop never waits on a peer.
function closeServer(server, sockets) {
  return new Promise((resolve) => {
    server.close(() => resolve());
    for (const socket of sockets) socket.end();
    setTimeout(() => {
      for (const socket of sockets) socket.destroy();
    }, CLOSE_GRACE_MS).unref();
  });
}

/** Starts everything; resolves to { ports: { chat, api, admin }, close() }. */
async function start(opts) {
  const tls = loadTls(opts.certs);
  const store = new Store(opts.store, { banners: loadBannerSet(opts.banners) });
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
  const admin = createAdminServer({ store, operator, chat, onReset: () => chat.reset() });

  const servers = [chatHttps, api, admin].map((server) => ({ server, sockets: trackSockets(server) }));
  const ports = {};
  ports.chat = await listen(chatHttps, opts.chatPort, opts.host);
  ports.api = apiPort = await listen(api, opts.apiPort, opts.host);
  ports.admin = await listen(admin, opts.adminPort, ADMIN_HOST);

  async function close() {
    chat.disconnectAll(); // every app hears the goodbye before the sockets end
    const chatClosed = chat.close();
    await Promise.all(servers.map(({ server, sockets }) => closeServer(server, sockets)));
    await chatClosed;
  }
  return { ports, close };
}

module.exports = { start };
