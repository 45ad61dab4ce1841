// Serves the browser version's static site on 127.0.0.1, at the first free port from 8080
// (or the one given), and prints its address alone on stdout. Every answer carries the
// page's Content-Security-Policy; what compresses goes gzipped when the browser takes it.
//   node web/serve.js SITE_DIR [--port N]
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

// WebAssembly needs 'wasm-unsafe-eval' to compile; nothing else is evaluated, and
// nothing is loaded from another origin.
const policy = "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; connect-src 'self'; img-src 'self'; " +
               "style-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8', '.replay': 'text/plain; charset=utf-8',
};
const compressible = new Set(['.html', '.js', '.css', '.wasm', '.data', '.txt', '.replay']);

// Each file as last read, plain and gzipped, while it stays as it was.
const kept = new Map();
function contents(file, info, gzip) {
  let entry = kept.get(file);
  if (!entry || entry.mtimeMs !== info.mtimeMs || entry.size !== info.size) {
    entry = {mtimeMs: info.mtimeMs, size: info.size, plain: fs.readFileSync(file), gzipped: null};
    kept.set(file, entry);
  }
  if (gzip && !entry.gzipped) entry.gzipped = zlib.gzipSync(entry.plain, {level: 9});
  return gzip ? entry.gzipped : entry.plain;
}

function serve(root, request, response) {
  const headers = {
    'Content-Security-Policy': policy,
    'X-Content-Type-Options': 'nosniff',
    'Referrer-Policy': 'no-referrer',
    'Cache-Control': 'no-cache',
  };
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, Object.assign({Allow: 'GET, HEAD'}, headers));
    response.end();
    return;
  }
  let name;
  try {
    name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  } catch (e) {
    response.writeHead(400, headers);
    response.end();
    return;
  }
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(root, path.normalize(name));
  if (!file.startsWith(root + path.sep)) {
    response.writeHead(403, headers);
    response.end();
    return;
  }
  fs.stat(file, (error, info) => {
    if (error || !info.isFile()) {
      response.writeHead(404, Object.assign({'Content-Type': 'text/plain; charset=utf-8'}, headers));
      response.end('not found\n');
      return;
    }
    const ext = path.extname(file);
    headers['Content-Type'] = types[ext] || 'application/octet-stream';
    headers['Vary'] = 'Accept-Encoding';
    const gzip = compressible.has(ext) && /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    const body = contents(file, info, gzip);
    if (gzip) headers['Content-Encoding'] = 'gzip';
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
}

function listen(root, port, last) {
  const server = http.createServer((request, response) => serve(root, request, response));
  server.once('error', (error) => {
    if (error.code === 'EADDRINUSE' && port < last) listen(root, port + 1, last);
    else {
      console.error(`brixol: cannot serve the site: ${error.message}`);
      process.exit(1);
    }
  });
  server.listen(port, '127.0.0.1', () => {
    process.stdout.write(`http://127.0.0.1:${port}/\n`);
  });
}

const args = process.argv.slice(2);
if (args.length < 1) {
  console.error('usage: node web/serve.js SITE_DIR [--port N]');
  process.exit(2);
}
const root = path.resolve(args[0]);
const portAt = args.indexOf('--port');
const first = portAt >= 0 ? Number(args[portAt + 1]) : 8080;
listen(root, first, portAt >= 0 ? first : first + 100);
