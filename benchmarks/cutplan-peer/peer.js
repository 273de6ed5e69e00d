// Packs the benchmark's instances with guillotine-packer, all its strategies tried (its default),
// and prints each instance's board count and time. Reads from stdin:
//   {"instances":[{"length":L,"width":W,"kerf":K,"rotate":true,"parts":[[length,width,quantity],...]}]}
// with the board already trimmed. The packer's kerf leaves one kerf between neighbouring parts
// and none at the board's edge, as the cutting plan does.
'use strict';
const { packer } = require('guillotine-packer');

let input = '';
process.stdin.setEncoding('utf8');
process.stdin.on('data', (chunk) => (input += chunk));
process.stdin.on('end', () => {
  const results = JSON.parse(input).instances.map((instance) => {
    const items = [];
    for (const [length, width, quantity] of instance.parts)
      for (let i = 0; i < quantity; ++i) items.push({ width: length, height: width });
    const start = process.hrtime.bigint();
    const bins = packer(
      { binWidth: instance.length, binHeight: instance.width, items },
      { kerfSize: instance.kerf, allowRotation: instance.rotate }
    );
    const ms = Number(process.hrtime.bigint() - start) / 1e6;
    return { boards: bins ? bins.length : -1, ms };
  });
  process.stdout.write(JSON.stringify({ results }) + '\n');
});
