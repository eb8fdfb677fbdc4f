'use strict';
// GET /api/2/banner/banner.php?uuid= — the four banner slots; element i holds
// the banner of slot i as the first element of an array.
const { envelope } = require('../http/respond');
const { contentUrl } = require('../content/catalogue');
const banners = require('../../data/banners.json');

function slot(b, base) {
  return {
    position: b.position,
    begin_time: b.begin_time,
    end_time: b.end_time,
    url: b.url.startsWith('html:') ? `${base}/html/${b.url.slice('html:'.length)}` : b.url,
    file_name: contentUrl(base, `banners/${b.picture}.png`),
    redirect: b.redirect,
    news_id: b.news_id,
    banner_group_id: banners.banner_group_id,
    just_once: banners.just_once,
  };
}

module.exports = {
  method: 'GET',
  handle: ({ base }) => ({ body: envelope({ banner: banners.banner.map((b) => [slot(b, base)]) }) }),
};
