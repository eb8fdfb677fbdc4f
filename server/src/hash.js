'use strict';

/** A stable 32-bit hash of a text (FNV-1a), for choices that must repeat. */
function hash(text) {
  let h = 0x811c9dc5;
  for (const ch of String(text)) {
    h ^= ch.codePointAt(0);
    h = Math.imul(h, 0x01000193) >>> 0;
  }
  return h;
}

/** A number in [0, 1) that follows the text. */
function unit(text) {
  return hash(text) / 0x100000000;
}

module.exports = { hash, unit };
