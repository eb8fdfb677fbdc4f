'use strict';
// The character's content catalogue from data/catalogue.json. Picture records
// name their file as "content:<path>"; answers carry them as absolute
// addresses on the host the request came in on.
const catalogueData = require('../../data/catalogue.json');

const KINDS = ['stamp', 'image', 'free_talk', 'telephone', 'alarm', 'schedule_image', 'schedule_voice', 'events'];
const MEMBERS = ['item_id', 'kind', 'chara_id', 'file_name', 'file_time', 'title', 'content_text'];
const CONTENT_PREFIX = 'content:';

/** An absolute address of a file of the content folder. */
function contentUrl(base, relative) {
  return `${base}/content/${relative}`;
}

function record(kind, raw, base) {
  const out = {};
  for (const m of MEMBERS) out[m] = raw[m] === undefined ? '' : String(raw[m]);
  if (!out.kind) out.kind = kind;
  if (!out.chara_id) out.chara_id = '1';
  if (out.file_name.startsWith(CONTENT_PREFIX)) out.file_name = contentUrl(base, out.file_name.slice(CONTENT_PREFIX.length));
  return out;
}

/** master_data: the eight arrays, every record with its seven string members. */
function catalogue(base) {
  const out = {};
  for (const kind of KINDS) out[kind] = (catalogueData[kind] || []).map((raw) => record(kind, raw, base));
  return out;
}

/** The item ids of one array, in catalogue order. */
function ids(kind) {
  return (catalogueData[kind] || []).map((r) => String(r.item_id));
}

module.exports = { catalogue, ids, contentUrl, CONTENT_PREFIX };
