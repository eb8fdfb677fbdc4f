'use strict';
const path = require('node:path');

const SERVER_DIR = path.resolve(__dirname, '..');
const REPO_DIR = path.resolve(SERVER_DIR, '..');

const INT_OPTIONS = {
  '--chat-port': 'chatPort',
  '--api-port': 'apiPort',
  '--admin-port': 'adminPort',
  '--ping-interval': 'pingInterval',
  '--ping-timeout': 'pingTimeout',
  '--reply-delay': 'replyDelay',
};
const TEXT_OPTIONS = {
  '--certs': 'certs',
  '--store': 'store',
  '--host': 'host',
  '--content': 'content',
  '--banners': 'banners',
};

function defaults() {
  return {
    chatPort: 3000,
    apiPort: 3001,
    adminPort: 3002,
    certs: path.join(REPO_DIR, 'certs'),
    store: path.join(SERVER_DIR, 'store'),
    content: path.join(SERVER_DIR, 'content'),
    banners: path.join(SERVER_DIR, 'data', 'banners.json'),
    host: '127.0.0.1',
    pingInterval: undefined, // socket.io default (25000)
    pingTimeout: undefined, // socket.io default (20000)
    replyDelay: 300,
  };
}

/** Parses argv (without node and script). Throws an Error with a usage text on bad input. */
function parseArgs(argv) {
  const opts = defaults();
  for (let i = 0; i < argv.length; i++) {
    let arg = argv[i];
    let value;
    const eq = arg.indexOf('=');
    if (arg.startsWith('--') && eq > 0) {
      value = arg.slice(eq + 1);
      arg = arg.slice(0, eq);
    }
    if (arg === '--help' || arg === '-h') {
      opts.help = true;
      continue;
    }
    const key = INT_OPTIONS[arg] || TEXT_OPTIONS[arg];
    if (!key) throw new Error(`unknown option ${arg}`);
    if (value === undefined) {
      if (i + 1 >= argv.length) throw new Error(`option ${arg} needs a value`);
      value = argv[++i];
    }
    if (INT_OPTIONS[arg]) {
      if (!/^\d+$/.test(value)) throw new Error(`option ${arg} needs a whole number, got "${value}"`);
      const n = Number(value);
      if (key.endsWith('Port') && n > 65535) throw new Error(`option ${arg}: port out of range`);
      opts[key] = n;
    } else {
      opts[key] = key === 'host' ? value : path.resolve(value);
    }
  }
  return opts;
}

const USAGE = `usage: node server/src/main.js [--chat-port N] [--api-port N] [--admin-port N]
       [--certs DIR] [--store DIR] [--content DIR] [--banners FILE] [--host 127.0.0.1]
       [--ping-interval MS] [--ping-timeout MS] [--reply-delay MS]
Port 0 picks a free port. Prints "READY chat=<port> api=<port> admin=<port>" when up.`;

module.exports = { parseArgs, USAGE };
