// What net/round_trip measures, done by socket.io 4's own server and client on Node: one acknowledged JSON request at
// a time on loopback, both ends in one process, or in two with "apart". Prints the microseconds per round trip.
// Usage: node node_round_trip.js NODE_MODULES [COUNT] [apart]
const http = require('http');
const { fork } = require('child_process');

const [modules, count = '20000', apart] = process.argv.slice(2);

function serve(ready) {
  const server = http.createServer();
  require(`${modules}/socket.io-4`)(server).on('connection', (socket) => {
    socket.on('/inventory/sell', (text, ack) => {
      const request = JSON.parse(text);
      ack(null, { ts: 1736942400, result: request.body });
    });
  });
  server.listen(0, '127.0.0.1', () => ready(server.address().port));
}

function measure(port) {
  const client = require(`${modules}/socket.io-client-4`).io(`http://127.0.0.1:${port}`, { transports: ['websocket'] });
  const request = JSON.stringify({ headers: { 'qel-version': 'v3.2.2' }, body: { item_id: 'gem', qty: 2 } });
  const ask = () => new Promise((resolve) => client.emit('/inventory/sell', request, resolve));
  client.on('connect', async () => {
    for (let i = 0; i < 2000; ++i) await ask();  // warming up
    const start = process.hrtime.bigint();
    for (let i = 0; i < Number(count); ++i) await ask();
    const micros = Number(process.hrtime.bigint() - start) / 1000 / Number(count);
    console.log(`node socket.io 4${apart ? ', two processes' : ''}: ${micros.toFixed(2)} us per round trip`);
    process.exit(0);
  });
}

if (process.env.ROUND_TRIP_SERVER) {
  serve((port) => process.send(port));
} else if (apart) {
  const server = fork(__filename, process.argv.slice(2), { env: { ...process.env, ROUND_TRIP_SERVER: '1' } });
  server.on('message', (port) => measure(port));
  process.on('exit', () => server.kill());
} else {
  serve(measure);
}
