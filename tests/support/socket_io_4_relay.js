// A socket.io 4.x server in front of the sandbox, which speaks 2.x: each game's connection gets one of its own to the
// sandbox, events and acknowledgements go up, pushes come down, and plain HTTP requests pass through; the configuration
// document names the relay in place of the sandbox. It prints the address of ADDRESS (that document) on itself. Usage: node socket_io_4_relay.js NODE_MODULES ADDRESS
const http = require('http');

const [modules, address] = process.argv.slice(2);
const sandbox = new URL(address);
const connectUp = require(`${modules}/socket.io-client-2`);

let own = '';

const server = http.createServer((request, response) => {
  const up = http.request(
    { host: sandbox.hostname, port: sandbox.port, method: request.method, path: request.url, headers: request.headers },
    (answer) => {
      if (request.url !== sandbox.pathname) {
        response.writeHead(answer.statusCode, answer.headers);
        return answer.pipe(response);
      }
      // The configuration document names the server, which is now this one.
      let text = '';
      answer.on('data', (chunk) => (text += chunk));
      answer.on('end', () => {
        const body = text.split(sandbox.origin).join(own);
        response.writeHead(answer.statusCode, { ...answer.headers, 'content-length': Buffer.byteLength(body) });
        response.end(body);
      });
    });
  up.on('error', () => response.writeHead(502).end());
  request.pipe(up);
});

// A drive's game runs many times faster than real time, and would miss pings that come at the usual pace and give up.
require(`${modules}/socket.io-4`)(server, { pingInterval: 1000, pingTimeout: 600000 }).on('connection', (socket) => {
  const up = connectUp(sandbox.origin, { transports: ['websocket'], reconnection: false, forceNew: true });
  // The 2.x client has no catch-all listener.
  up.onevent = (packet) => socket.emit(...(packet.data || []));
  up.on('disconnect', () => socket.disconnect(true));
  socket.on('disconnect', () => up.close());
  socket.onAny((...args) => {
    const ack = typeof args[args.length - 1] === 'function' ? args.pop() : null;
    up.emit(...args, ...(ack ? [(...answer) => ack(...answer)] : []));
  });
});

server.listen(0, '127.0.0.1', () => {
  const url = new URL(address);
  url.port = server.address().port;
  own = url.origin;
  console.log(url.href);
});
