'use strict';
// The official Node client on the same three measurements as ours; prints one JSON line.
// node bench-client.js PORT CA_FILE ROUNDS WARMUP EVENTS
const fs = require('node:fs');
const path = require('node:path');
const { io } = require(path.join(__dirname, '../../server/node_modules/socket.io-client'));

const [port, caFile, rounds, warmup, events] = process.argv.slice(2).map((v, i) => (i === 1 ? v : Number(v)));
const socket = io(`wss://127.0.0.1:${port}`, { transports: ['websocket'], ca: fs.readFileSync(caFile), reconnection: false });
const payload = { user_id: '483', chara_id: '1', value: 'こんにちは', item_id: '0' };

const once = (name) => new Promise((resolve) => socket.once(name, resolve));
const cpuMicros = () => { const u = process.cpuUsage(); return u.user + u.system; };

async function main() {
  await once('connect');
  const times = [];
  for (let i = 0; i < warmup + rounds; i++) {
    const start = process.hrtime.bigint();
    socket.emit('echo', payload);
    await once('echo');
    if (i >= warmup) times.push(Number(process.hrtime.bigint() - start) / 1000);
  }
  times.sort((a, b) => a - b);

  let cpu = cpuMicros();
  for (let i = 0; i < events; i++) socket.emit('sink', { i });
  socket.emit('sinkCount');
  await once('sinkCount');
  const sentCpu = (cpuMicros() - cpu) / events;

  let received = 0;
  const all = new Promise((resolve) => socket.on('tick', () => { if (++received === events) resolve(); }));
  cpu = cpuMicros();
  socket.emit('flood', { n: events });
  await all;
  const receivedCpu = (cpuMicros() - cpu) / events;

  console.log(JSON.stringify({
    median: times[Math.floor(times.length / 2)],
    p99: times[Math.floor(times.length * 0.99)],
    sentCpu,
    receivedCpu,
  }));
  socket.close();
}
main().catch((e) => { console.error(e); process.exit(1); });
