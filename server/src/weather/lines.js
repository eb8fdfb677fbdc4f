'use strict';
// The now and future tables of weather lines: one entry for every icon,
// month and time band, composed from data/weather-lines.json.
const data = require('../../data/weather-lines.json');

const TIMES = Object.keys(data.bands);

function tables() {
  const now = [];
  const future = [];
  for (const [icon, says] of Object.entries(data.icons)) {
    for (const [month, season] of Object.entries(data.months)) {
      for (const time of TIMES) {
        const band = data.bands[time];
        now.push({ icon, month, time, message: `${band.greet}${says.now}${season.now}` });
        future.push({ icon, month, time, message: `${band.lead}${says.future},${season.tip}` });
      }
    }
  }
  return { now, future };
}

module.exports = { tables };
