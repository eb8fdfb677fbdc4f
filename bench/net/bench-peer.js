'use strict';
// The benchmark's server: the official Socket.IO server on TLS.
//   "echo" payload      -> "echo" payload back
//   "sink" payload      -> counted
//   "sinkCount"         -> "sinkCount" {count}, then the count starts again
//   "flood" {n}         -> n "tick" events {i}
// Prints "READY <port>".
const fs = require('node:fs');
const https = require('node:https');
const path = require('node:path');
const { Server } = require(path.join(__dirname, '../../server/node_modules/socket.io'));

const certs = process.argv[2];
const server = https.createServer({ cert: fs.readFileSync(path.join(certs, 'server.pem')), key: fs.readFileSync(path.join(certs, 'server.key')) });
const io = new Server(server, { serveClient: false, transports: ['websocket'] });
io.on('connection', (socket) => {
  let count = 0;
  socket.on('echo', (payload) => socket.emit('echo', payload));
  socket.on('sink', () => { count++; });
  socket.on('sinkCount', () => { socket.emit('sinkCount', { count }); count = 0; });
  socket.on('flood', ({ n }) => { for (let i = 0; i < n; i++) socket.emit('tick', { i }); });
});
server.listen(0, '127.0.0.1', () => console.log(`READY ${server.address().port}`));
process.on('SIGTERM', () => { io.close(); process.exit(0); });
