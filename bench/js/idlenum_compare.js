// The operations of bench_idlenum on the same values, with the break_infinity.js Decimal,
// a mantissa-exponent big number common in idle games. Prints operations per second.
//   cd bench/js && npm ci && node idlenum_compare.js
'use strict';
const Decimal = require('break_infinity.js');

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

let sink = 0;
function measure(name, fn) {
  for (let i = 0; i < 200000; ++i) fn();  // let the JIT settle
  let iterations = 0;
  const start = process.hrtime.bigint();
  let elapsed = 0n;
  do {
    for (let i = 0; i < 100000; ++i) fn();
    iterations += 100000;
    elapsed = process.hrtime.bigint() - start;
  } while (elapsed < 1000000000n);
  const perSecond = iterations / (Number(elapsed) / 1e9);
  console.log(`${name.padEnd(24)} ${perSecond.toExponential(3)} ops/s`);
  return perSecond;
}

const results = {};
for (const units of [6, 36]) {
  const [a, b] = values[units];
  const f = 1.5;
  results[`Add/${units}`] = measure(`Add/${units}`, () => { sink += a.add(b).e; });
  results[`MulFloat/${units}`] = measure(`MulFloat/${units}`, () => { sink += a.mul(f).e; });
  results[`Compare/${units}`] = measure(`Compare/${units}`, () => { sink += a.gte(b) ? 1 : 0; });
  results[`ToString/${units}`] = measure(`ToString/${units}`, () => { sink += a.toString().length; });
}
if (process.argv.includes('--json')) console.log(JSON.stringify(results));
if (sink === -1) console.log(sink);
