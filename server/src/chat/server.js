'use strict';
// The chat server: Socket.IO 4 on the TLS server of the chat port.
// App → server: "open", "connected", "publish", "refind".
// Server → app: "publishme" (the echo of the user's line, value as received)
// and "publish" (the character's reply, chara_id "1", reply_time "HH:mm",
// value = lines joined by ",").
const { Server } = require('socket.io');
const { readPayload, talkingData } = require('./payload');
const { hhmm } = require('../time');

const EVENT_LOG_MAX = 500;

class ChatServer {
  constructor(httpsServer, { store, engine, replyDelay = 300, pingInterval, pingTimeout, log = console.error }) {
    this.store = store;
    this.engine = engine;
    this.replyDelay = replyDelay;
    this.log = log;
    this.events = [];
    this.nextReplies = []; // forced replies for the next publish
    this.seq = 0;
    const opts = { serveClient: false, transports: ['websocket', 'polling'] };
    if (pingInterval !== undefined) opts.pingInterval = pingInterval;
    if (pingTimeout !== undefined) opts.pingTimeout = pingTimeout;
    this.io = new Server(httpsServer, opts);
    this.io.on('connection', (socket) => this._onConnection(socket));
  }

  _record(socket, event, payload) {
    this.events.push({ seq: ++this.seq, at: new Date().toISOString(), sid: socket.id, event, payload });
    if (this.events.length > EVENT_LOG_MAX) this.events.splice(0, this.events.length - EVENT_LOG_MAX);
  }

  _onConnection(socket) {
    this._record(socket, 'connect', null);
    // A fault in one handler must not take the server down with it.
    const on = (event, handler) =>
      socket.on(event, (...args) => {
        try {
          handler(...args);
        } catch (e) {
          this.log(`chat: "${event}" from ${socket.id}: ${e.stack || e}`);
        }
      });
    on('disconnect', (reason) => this._record(socket, 'disconnect', reason));
    on('open', (...args) => this._record(socket, 'open', args[0] === undefined ? null : args[0]));
    on('connected', (raw) => {
      const p = readPayload(raw);
      this._record(socket, 'connected', p);
      if (p && p.user_id !== undefined && p.user_id !== null) socket.data.userId = String(p.user_id);
    });
    on('publish', (raw) => this._onPublish(socket, raw));
    on('refind', (raw) => this._onRefind(socket, raw));
  }

  _user(p, socket) {
    const userId = p && p.user_id !== undefined && p.user_id !== null && p.user_id !== '' ? String(p.user_id) : socket.data.userId;
    const entry = this.store.findByUserId(userId);
    return entry ? entry.record : null;
  }

  _onPublish(socket, raw) {
    const p = readPayload(raw);
    this._record(socket, 'publish', p === null ? raw === undefined ? null : raw : p);
    if (!p) return; // nothing to echo or answer
    if (p.user_id !== undefined && p.user_id !== null && p.user_id !== '') socket.data.userId = String(p.user_id);
    const echo = talkingData({ ...p, chara_id: '1' });
    socket.emit('publishme', echo);

    const forced = this.nextReplies.shift();
    let reply;
    if (forced) {
      reply = { lines: null, value: forced.value, questionWait: forced.questionWait };
    } else {
      socket.data.turn = (socket.data.turn || 0) + 1;
      const r = this.engine.reply({ value: p.value, item_id: p.item_id, questionWait: p.questionWait, user: this._user(p, socket), turn: socket.data.turn });
      reply = { value: r.lines.join(','), questionWait: r.questionWait };
    }
    this._sendReply(socket, echo.user_id, reply);
  }

  _onRefind(socket, raw) {
    const p = readPayload(raw);
    this._record(socket, 'refind', p === null ? raw === undefined ? null : raw : p);
    const base = p || {};
    const r = this.engine.reply({ value: base.value, questionWait: base.questionWait, refind: true });
    this._sendReply(socket, base.user_id === undefined ? socket.data.userId : base.user_id, {
      value: r.lines.join(','),
      questionWait: r.questionWait,
    });
  }

  _replyPayload(userId, { value, questionWait }) {
    return talkingData({ user_id: userId === undefined ? '' : userId, chara_id: '1', value, reply_time: hhmm(Date.now()), questionWait });
  }

  _sendReply(socket, userId, reply) {
    const send = () => {
      if (socket.connected) socket.emit('publish', this._replyPayload(userId, reply));
    };
    if (this.replyDelay > 0) setTimeout(send, this.replyDelay).unref();
    else send();
  }

  // ---- admin controls -------------------------------------------------

  /** Sends a reply to every connected client at once; returns the number of clients. */
  sendToAll(value, questionWait) {
    let n = 0;
    for (const socket of this.io.of('/').sockets.values()) {
      socket.emit('publish', this._replyPayload(socket.data.userId, { value, questionWait }));
      n++;
    }
    return n;
  }

  /** Queues a reply used instead of the engine's for the next publish. */
  queueNext(value, questionWait) {
    this.nextReplies.push({ value, questionWait });
    return this.nextReplies.length;
  }

  /** Forgets the queued replies and the recorded events; seq keeps counting, so a `since` stays valid. */
  reset() {
    this.nextReplies = [];
    this.events = [];
  }

  clientCount() {
    return this.io.of('/').sockets.size;
  }

  disconnectAll() {
    const n = this.clientCount();
    this.io.disconnectSockets(true);
    return n;
  }

  eventsSince(seq = 0) {
    return this.events.filter((e) => e.seq > seq);
  }

  close() {
    return new Promise((resolve) => this.io.close(() => resolve()));
  }
}

module.exports = { ChatServer };
