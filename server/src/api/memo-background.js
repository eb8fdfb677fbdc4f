'use strict';
// GET /api/2/memo_background/memo_background.php?uuid= — memo backgrounds in unlock order.
const { envelope } = require('../http/respond');
const { contentUrl } = require('../content/catalogue');
const { memo_background: backgrounds } = require('../../data/memo-backgrounds.json');

const MEMBERS = ['memo_background_id', 'color', 'public_date', 'end_date', 'lock_memo_background', 'limited', 'description'];

function list(base) {
  return backgrounds.map((bg) => {
    const out = { memo_background_id: bg.memo_background_id };
    out.image = contentUrl(base, `memo/${bg.picture}.png`);
    out.list_image = contentUrl(base, `memo/${bg.picture}_list.png`);
    out.thumb_image = contentUrl(base, `memo/${bg.picture}_thumb.png`);
    for (const m of MEMBERS) out[m] = String(bg[m]);
    return out;
  });
}

module.exports = {
  method: 'GET',
  handle: ({ base }) => ({ body: envelope({ memo_background: list(base) }) }),
};
