'use strict';
// The chat payload TalkingData: every field present, in order,
// every scalar a string; the nested question records carry an integer count.
const { normaliseQuestion } = require('../replies/engine');

const SCALARS = [
  ['user_id', ''], ['chara_id', ''], ['value', ''], ['reply_time', ''], ['item_id', '0'],
  ['lovers_level', '0'], ['episode_id', '0'], ['is_add_point', '0'], ['add_lovers_point', '0'],
  ['event_reply_id', '0'], ['add_event_lovers_point', '0'], ['is_event_add_point', '0'], ['event_master_id', '0'],
];

/** A received payload as an object, or null (a JSON text is accepted too). */
function readPayload(raw) {
  let p = raw;
  if (typeof p === 'string') {
    try {
      p = JSON.parse(p);
    } catch {
      return null;
    }
  }
  if (!p || typeof p !== 'object' || Array.isArray(p)) return null;
  return p;
}

const text = (v, dflt) => (v === undefined || v === null ? dflt : typeof v === 'object' ? JSON.stringify(v) : String(v));

/** A full TalkingData from the given members (others at their defaults). */
function talkingData(members = {}) {
  const out = {};
  for (const [name, dflt] of SCALARS) out[name] = text(members[name], dflt);
  out.questionWait = normaliseQuestion(members.questionWait);
  out.eventQuestionWait = normaliseQuestion(members.eventQuestionWait);
  return out;
}

module.exports = { readPayload, talkingData };
