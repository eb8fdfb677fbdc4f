'use strict';
// GET /api/2/news/total.php?uuid=&group_id= — the number of published notices.
const { envelope } = require('../http/respond');
const { params, integer } = require('../http/params');

module.exports = {
  method: 'GET',
  handle: ({ pairs, store }) => {
    integer(params(pairs), 'group_id', { min: 0, max: 4, fallback: 0 });
    return { body: envelope({ total_news: store.noticeTotal() }) };
  },
};
