'use strict';
// GET /api/2/weather/icon.php?uuid= — one downloadable icon per icon key.
const { envelope } = require('../http/respond');
const overrides = require('../weather/overrides');
const { ICONS } = require('../weather/forecast');
const { contentUrl } = require('../content/catalogue');

function icons(base) {
  return ICONS.map((icon, i) => ({
    weather_icon_id: String(i + 1),
    data: icon.key,
    japanese: icon.japanese,
    status: '1',
    file_name: `weather/${icon.key}.png`,
    link_file: contentUrl(base, `weather/${icon.key}.png`),
  }));
}

module.exports = {
  method: 'GET',
  handle: ({ pairs, base }) => overrides.take('icon', pairs) || { body: envelope({ icon: icons(base) }) },
};
