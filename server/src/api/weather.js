'use strict';
// GET /api/2/weather/weather.php?latitude=&longitude=&time=&uuid= — the forecast.
const { envelope } = require('../http/respond');
const overrides = require('../weather/overrides');
const { params, number, integer } = require('../http/params');
const { forecast } = require('../weather/forecast');
const { contentUrl } = require('../content/catalogue');

module.exports = {
  method: 'GET',
  handle: ({ pairs, base }) => {
    const set = overrides.take('weather', pairs);
    if (set) return set;
    const q = params(pairs);
    const lat = number(q, 'latitude', -90, 90);
    const lon = number(q, 'longitude', -180, 180);
    const time = integer(q, 'time');
    return { body: envelope({ dark_sky: forecast(lat, lon, time, (name) => contentUrl(base, `weather/${name}.png`)) }) };
  },
};
