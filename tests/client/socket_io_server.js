// A real socket.io 2.x server for the client's tests. It prints its port, and serves TLS when given a key and a
// certificate. Usage: node socket_io_server.js NODE_MODULES [KEY CERTIFICATE]
const fs = require('fs');

const [modules, key, certificate] = process.argv.slice(2);
const answerOverHttp = (request, response) => response.end(JSON.stringify({ result: 'over http' }));
const server = key
  ? require('https').createServer({ key: fs.readFileSync(key), cert: fs.readFileSync(certificate) }, answerOverHttp)
  : require('http').createServer(answerOverHttp);

const acknowledged = [];

require(`${modules}/socket.io`)(server, { pingInterval: 25000, pingTimeout: 20000 }).on('connection', (socket) => {
  const serve = (path, handler) =>
    socket.on(path, (text, ack) => ack(null, { result: handler(JSON.parse(text).body) }));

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
