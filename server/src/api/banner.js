'use strict';
// GET /api/2/banner/banner.php?uuid= — the four banner slots; element i holds
// the banner of slot i as the first element of an array. The set served is
// the store's (replaced through the admin API) or the start-up default.
const fs = require('node:fs');
const { envelope, HttpError } = require('../http/respond');
const { contentUrl } = require('../content/catalogue');

const MAX_SLOTS = 16;
const TEXTS = ['position', 'url', 'redirect', 'news_id', 'begin_time', 'end_time'];

// A banner set as data/banners.json holds it, checked; throws HttpError 400.
function checkSet(set) {
  if (!set || typeof set !== 'object' || !Array.isArray(set.banner) || set.banner.length > MAX_SLOTS) {
    throw new HttpError(400, `banner must be an array of at most ${MAX_SLOTS} banners`);
  }
  for (const b of set.banner) {
    if (!b || typeof b !== 'object') throw new HttpError(400, 'every banner must be an object');
    // Absent and null both reach the app as they are: they mean different things there.
    for (const k of TEXTS) {
      if (b[k] !== undefined && b[k] !== null && typeof b[k] !== 'string') throw new HttpError(400, `${k} must be a text or null`);
    }
    // A content picture by its base name; one that does not exist answers 404.
    if (typeof b.picture !== 'string' || !/^[A-Za-z0-9_-]{1,64}$/.test(b.picture)) {
      throw new HttpError(400, 'picture must be a base name of letters, digits, "-" or "_"');
    }
  }
  for (const k of ['banner_group_id', 'just_once']) {
    if (set[k] !== undefined && typeof set[k] !== 'string' && !Number.isInteger(set[k])) throw new HttpError(400, `${k} must be a text or a whole number`);
  }
  return { banner: set.banner, banner_group_id: set.banner_group_id, just_once: set.just_once };
}

function loadSet(file) {
  return checkSet(JSON.parse(fs.readFileSync(file, 'utf8')));
}

function slot(b, set, base) {
  return {
    position: b.position,
    begin_time: b.begin_time,
    end_time: b.end_time,
    url: typeof b.url === 'string' && b.url.startsWith('html:') ? `${base}/html/${b.url.slice('html:'.length)}` : b.url,
    file_name: contentUrl(base, `banners/${b.picture}.png`),
    redirect: b.redirect,
    news_id: b.news_id,
    banner_group_id: set.banner_group_id,
    just_once: set.just_once,
  };
}

module.exports = {
  method: 'GET',
  handle: ({ base, store }) => {
    const set = store.bannerSet();
    return { body: envelope({ banner: set.banner.map((b) => [slot(b, set, base)]) }) };
  },
  checkSet,
  loadSet,
};
