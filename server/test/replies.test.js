'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { ReplyEngine } = require('../src/replies/engine');
const catalogue = require('../data/catalogue.json');

const KNOWN = {
  stamp: new Set(catalogue.stamp.map((r) => r.item_id)),
  image: new Set(catalogue.image.map((r) => r.item_id)),
  voice: new Set(catalogue.free_talk.map((r) => r.item_id)),
  telephone: new Set(['0', ...catalogue.telephone.map((r) => r.item_id)]),
};

test('every token in the reply data points at the catalogue', () => {
  const engine = new ReplyEngine();
  const lines = [...engine.allLines().flat(), ...Object.values(engine.data.stamp.reactions).map((id) => `[stamp:${id}]`)];
  for (const line of lines) {
    for (const [, kind, id] of line.matchAll(/\[(stamp|image|voice|telephone):([^\]]*)\]/g)) {
      if (id.startsWith('{')) continue; // chosen from the catalogue when the reply is made
      assert.ok(KNOWN[kind].has(id), `${line}: no ${kind} ${id}`);
    }
  }
});

test('reply data that would break the app is refused when the engine starts', () => {
  const data = JSON.parse(JSON.stringify(new ReplyEngine().data));
  const withComma = JSON.parse(JSON.stringify(data));
  withComma.fallback.push(['ひとつ,ふたつ']);
  assert.throws(() => new ReplyEngine(withComma), /comma/);
  const foodInRefind = JSON.parse(JSON.stringify(data));
  foodInRefind.refind.push(['{food}はすき？']);
  assert.throws(() => new ReplyEngine(foodInRefind), /food/);
});

test('filled-in ids come from the catalogue and the same line can get different replies', () => {
  const engine = new ReplyEngine();
  const seen = new Set();
  for (let turn = 0; turn < 12; turn++) {
    const { lines } = engine.reply({ value: '写真みせて', turn });
    const id = lines.join(',').match(/\[image:(\d+)\]/)[1];
    assert.ok(KNOWN.image.has(id), id);
    seen.add(lines.join(','));
  }
  assert.ok(seen.size > 1);
});
