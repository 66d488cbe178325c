// A real socket.io server for the client's tests: the 2.x package or, given VERSION 4, the 4.x one. It prints its port,
// and serves TLS when given a key and a certificate. Usage: node socket_io_server.js NODE_MODULES VERSION [KEY CERTIFICATE]
const fs = require('fs');

const [modules, version, key, certificate] = process.argv.slice(2);
const answerOverHttp = (request, response) => response.end(JSON.stringify({ result: 'over http' }));
const server = key
  ? require('https').createServer({ key: fs.readFileSync(key), cert: fs.readFileSync(certificate) }, answerOverHttp)
  : require('http').createServer(answerOverHttp);

const acknowledged = [];
// Both versions' modules can be called with the server and the options. A 2.x server is pinged by the client, on the
// client's clock, which a test simulates; a later one pings the client, on this process's clock, and so often here.
const socketIo = require(`${modules}/${version === '4' ? 'socket.io-4' : 'socket.io'}`);
const heartbeat = version === '4' ? { pingInterval: 50, pingTimeout: 60000 } : { pingInterval: 25000, pingTimeout: 20000 };
// The longest message: a later server tells the client, and both hang up on a longer one. The 2.x default is 100 MB.
const maxHttpBufferSize = version === '4' ? 300000 : 1e8;

socketIo(server, { ...heartbeat, maxHttpBufferSize }).on('connection', (socket) => {
  const serve = (path, handler) =>
    socket.on(path, (text, ack) => ack(null, { result: handler(JSON.parse(text).body) }));
  // Whichever side pings, these are the client's part of the heartbeat.
  let heartbeats = 0;
  socket.conn.on('packet', (packet) => (heartbeats += packet.type === 'ping' || packet.type === 'pong'));
  serve('/heartbeats', () => heartbeats);

  serve('/echo', (body) => body);
  serve('/push-twice', ({ id, payload }) => {
    const push = { payload, _msg_id_: id, _must_ack_: true };
    socket.emit('news', null, push);
    socket.emit('news', null, JSON.stringify(push));
  });
  serve('/user/ack', (body) => acknowledged.push(body._msg_id_));
  serve('/acknowledged', () => acknowledged);
  serve('/garbage', () => {
    for (const frame of ['2', '2{', '2[]', '2[7]', '3999[]', 'nonsense', '2["news",null,17]'])
      socket.conn.write(frame);
  });
  socket.on('/refuse', (text, ack) => ack({ message: 'ID_ERROR_REFUSED', statusCode: 403 }));
  socket.on('/hang-up', () => socket.conn.close());
});

server.listen(0, '127.0.0.1', () => console.log(server.address().port));
