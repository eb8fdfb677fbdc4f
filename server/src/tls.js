'use strict';
const fs = require('node:fs');
const path = require('node:path');

/** Reads server.pem and server.key from the certs folder (made by tools/make-certs). */
function loadTls(dir) {
  const cert = path.join(dir, 'server.pem');
  const key = path.join(dir, 'server.key');
  for (const f of [cert, key]) {
    if (!fs.existsSync(f)) {
      throw new Error(`missing ${f}: run server/tools/make-certs ${dir}`);
    }
  }
  return { cert: fs.readFileSync(cert), key: fs.readFileSync(key) };
}

module.exports = { loadTls };
