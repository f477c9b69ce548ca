// The operations of bench_idlenum on the same values, with the break_infinity.js Decimal,
// a mantissa-exponent big number common in idle games. Prints operations per second.
//   cd bench/js && npm ci && node idlenum_compare.js
// With --ours PATH (the bench_idlenum program), runs both sides in turns, three rounds,
// and prints the median operations per second of each and their ratio (ours / theirs):
//   node bench/js/idlenum_compare.js --ours build/bench/bench_idlenum
'use strict';
const { execFileSync } = require('child_process');

let Decimal;
try {
  Decimal = require('break_infinity.js');
} catch (e) {
  console.log('bench/js: break_infinity.js is not installed; install it with: cd bench/js && npm ci');
  process.exit(0);
}

// Same digits as Wide() in bench_idlenum.cpp: units consecutive base-1000 digits.
function wide(units, seed) {
  let digits = '';
  for (let i = 0; i < units; ++i) digits += String(1 + ((seed + 137 * i) % 999)).padStart(3, '0');
  return new Decimal(digits.replace(/^0+/, ''));
}
const values = {
  6: [new Decimal('123456789012345678'), new Decimal('987654321098')],
  36: [wide(36, 122), wide(34, 986)],
};

const operations = ['Add', 'MulFloat', 'Compare', 'ToString'];
const sizes = [6, 36];

let sink = 0;
function measure(fn, seconds) {
  for (let i = 0; i < 200000; ++i) fn();  // let the JIT settle
  let iterations = 0;
  const start = process.hrtime.bigint();
  const limit = BigInt(Math.round(seconds * 1e9));
  let elapsed = 0n;
  do {
    for (let i = 0; i < 100000; ++i) fn();
    iterations += 100000;
    elapsed = process.hrtime.bigint() - start;
  } while (elapsed < limit);
  return iterations / (Number(elapsed) / 1e9);
}

function theirs(seconds) {
  const results = {};
  for (const units of sizes) {
    const [a, b] = values[units];
    const f = 1.5;
    results[`Add/${units}`] = measure(() => { sink += a.add(b).e; }, seconds);
    results[`MulFloat/${units}`] = measure(() => { sink += a.mul(f).e; }, seconds);
    results[`Compare/${units}`] = measure(() => { sink += a.gte(b) ? 1 : 0; }, seconds);
    results[`ToString/${units}`] = measure(() => { sink += a.toString().length; }, seconds);
  }
  return results;
}

// Operations per second of bench_idlenum, by the same names.
function ours(program) {
  const out = execFileSync(program, ['--benchmark_format=json'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  const results = {};
  for (const b of JSON.parse(out).benchmarks) {
    const m = /^BM_IdleNum(\w+)\/(\d+)$/.exec(b.name);
    if (m && b.items_per_second) results[`${m[1]}/${m[2]}`] = b.items_per_second;
  }
  return results;
}

function median(xs) {
  const s = [...xs].sort((p, q) => p - q);
  return s[Math.floor(s.length / 2)];
}

const oursAt = process.argv.indexOf('--ours');
if (oursAt < 0) {
  const results = theirs(1.0);
  for (const [name, perSecond] of Object.entries(results)) {
    console.log(`${name.padEnd(24)} ${perSecond.toExponential(3)} ops/s`);
  }
  if (process.argv.includes('--json')) console.log(JSON.stringify(results));
} else {
  const program = process.argv[oursAt + 1];
  const rounds = [];
  for (let r = 0; r < 3; ++r) rounds.push({ ours: ours(program), theirs: theirs(0.5) });
  const fmt = (x) => (x === undefined ? '-' : x.toExponential(2));
  console.log('operation/units   ours ops/s   theirs ops/s   ours/theirs   (median of 3 rounds, taken in turns)');
  for (const op of operations) {
    for (const units of sizes) {
      const name = `${op}/${units}`;
      const o = median(rounds.map((x) => x.ours[name]).filter((x) => x !== undefined));
      const t = median(rounds.map((x) => x.theirs[name]));
      const ratio = o === undefined ? '-' : (o / t).toFixed(2);
      console.log(`${name.padEnd(16)}  ${fmt(o).padStart(10)}   ${fmt(t).padStart(12)}   ${ratio.padStart(11)}`);
    }
  }
}
if (sink === -1) console.log(sink);
