#!/usr/bin/env node
'use strict';
// node server/src/main.js [options]: the local operator server. Prints
// "READY chat=<port> api=<port> admin=<port>" once all three listen.
const { parseArgs, USAGE } = require('./cli');
const { start } = require('./server');

async function main() {
  let opts;
  try {
    opts = parseArgs(process.argv.slice(2));
  } catch (e) {
    console.error(`${e.message}\n${USAGE}`);
    process.exit(2);
  }
  if (opts.help) {
    console.log(USAGE);
    return;
  }
  let running;
  try {
    running = await start(opts);
  } catch (e) {
    console.error(`operator server: ${e.message}`);
    process.exit(1);
  }
  const { chat, api, admin } = running.ports;
  process.stdout.write(`READY chat=${chat} api=${api} admin=${admin}\n`);

  let stopping = false;
  const stop = async () => {
    if (stopping) return;
    stopping = true;
    await running.close();
    process.exit(0);
  };
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);
}

main();
