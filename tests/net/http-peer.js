'use strict';
// A small HTTPS peer for the request layer's tests.
//   /answer?status=N&body=TEXT  answers TEXT with status N
//   /files/NAME                 a file of the --files folder, 404 when missing
//   /requests                   the requests seen so far (method, url, raw headers, body)
// Prints "READY <port>" once listening.
const fs = require('node:fs');
const https = require('node:https');
const path = require('node:path');

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];

const seen = [];
const server = https.createServer({ cert: fs.readFileSync(args.cert), key: fs.readFileSync(args.key) }, (req, res) => {
  const chunks = [];
  req.on('data', (c) => chunks.push(c));
  req.on('end', () => {
    const url = new URL(req.url, 'https://peer');
    if (url.pathname === '/requests') {
      res.writeHead(200, { 'Content-Type': 'application/json' });
      res.end(JSON.stringify(seen));
      return;
    }
    seen.push({ method: req.method, url: req.url, headers: req.rawHeaders, body: Buffer.concat(chunks).toString('utf8') });
    if (url.pathname === '/answer') {
      res.writeHead(Number(url.searchParams.get('status') || 200), { 'Content-Type': 'application/json' });
      res.end(url.searchParams.get('body') || '');
      return;
    }
    if (url.pathname.startsWith('/files/') && args.files) {
      const file = path.join(args.files, path.basename(url.pathname));
      if (fs.existsSync(file)) {
        res.writeHead(200);
        res.end(fs.readFileSync(file));
        return;
      }
    }
    res.writeHead(404);
    res.end('not here');
  });
});
server.listen(0, '127.0.0.1', () => console.log(`READY ${server.address().port}`));
process.on('SIGTERM', () => server.close(() => process.exit(0)));
