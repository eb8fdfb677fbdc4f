'use strict';
// A small HTTPS peer for the request layer's tests.
//   /answer?status=N&body=TEXT  answers TEXT with status N
//   /files/NAME                 a file of the --files folder, 404 when missing
//   /requests                   the requests seen so far (method, url, raw headers, body)
//   /big?bytes=N&chunked=1      N bytes, announced with their length unless chunked
//   /trickle?everyMs=M          a status line, then one byte every M ms, never ending
//   /slow/NAME?ms=M             the file NAME after M ms
//   /redirect?to=URL&status=N   a redirect (status N, 302 unless told) to URL
//   /peak                       the most requests open at one time since the last /peak
//   any path of --answers FILE  (a JSON object of path to body) that body, with "{root}" read
//                               as this peer's address
// --port N listens on N (a restart comes back where clients look), else on a free port.
// Prints "READY <port>" once listening.
const fs = require('node:fs');
const https = require('node:https');
const path = require('node:path');

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];

const answers = args.answers ? JSON.parse(fs.readFileSync(args.answers, 'utf8')) : {};
const seen = [];
let open = 0;
let peak = 0;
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
    if (url.pathname === '/peak') {
      res.writeHead(200, { 'Content-Type': 'application/json' });
      res.end(JSON.stringify({ peak }));
      peak = open;
      return;
    }
    // An answer stops counting as it ends, before the client can have read it, or when its
    // connection goes for one that never ended.
    open += 1;
    peak = Math.max(peak, open);
    let counted = true;
    const done = () => {
      if (counted) open -= 1;
      counted = false;
    };
    const end = res.end.bind(res);
    res.end = (...rest) => {
      done();
      return end(...rest);
    };
    res.on('close', done);
    seen.push({ method: req.method, url: req.url, headers: req.rawHeaders, body: Buffer.concat(chunks).toString('utf8') });
    if (Object.hasOwn(answers, url.pathname)) {
      res.writeHead(200, { 'Content-Type': 'application/json' });
      res.end(answers[url.pathname].replaceAll('{root}', `https://127.0.0.1:${server.address().port}/`));
      return;
    }
    if (url.pathname === '/big') {
      const body = Buffer.alloc(Number(url.searchParams.get('bytes') || 0), 0x7b);
      res.writeHead(200, url.searchParams.get('chunked') ? {} : { 'Content-Length': body.length });
      for (let at = 0; at < body.length; at += 16384) res.write(body.subarray(at, at + 16384));
      res.end();
      return;
    }
    if (url.pathname === '/trickle') {
      res.writeHead(200, { 'Content-Type': 'application/json' });
      res.write('{');
      const timer = setInterval(() => res.write(' '), Number(url.searchParams.get('everyMs') || 1000));
      res.on('close', () => clearInterval(timer));
      return;
    }
    if (url.pathname.startsWith('/slow/') && args.files) {
      const file = path.join(args.files, path.basename(url.pathname));
      setTimeout(() => {
        res.writeHead(200);
        res.end(fs.readFileSync(file));
      }, Number(url.searchParams.get('ms') || 0));
      return;
    }
    if (url.pathname === '/redirect') {
      res.writeHead(Number(url.searchParams.get('status') || 302), { Location: url.searchParams.get('to') || '/' });
      res.end();
      return;
    }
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
server.listen(Number(args.port || 0), '127.0.0.1', () => console.log(`READY ${server.address().port}`));
process.on('SIGTERM', () => process.exit(0));
