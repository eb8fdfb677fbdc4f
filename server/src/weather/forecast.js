'use strict';
// A synthetic forecast: the same position, day and hour always give the same
// weather. Days and bands follow Japan time (UTC+9), the app's server time.
// Positions share the weather of their 0.1-degree cell.
const words = require('../../data/weather.json');
const { unit } = require('../hash');

const DAY_MS = 86400000;
const JAPAN_MS = 9 * 3600000;
const BANDS = { '5_11': [5, 11], '12_17': [12, 17], '18_24': [18, 24] };

const SUMMARY = Object.fromEntries(words.icons.map((i) => [i.key, i.summary]));
const NIGHT_OF = { 'clear-day': 'clear-night', 'partly-cloudy-day': 'partly-cloudy-night' };

function cellOf(lat, lon) {
  return `${Math.round(lat * 10)}:${Math.round(lon * 10)}`;
}

/** Month 1-12 and day of year of a Japan-time day index. */
function calendar(day) {
  const d = new Date(day * DAY_MS);
  const start = Date.UTC(d.getUTCFullYear(), 0, 1);
  return { month: d.getUTCMonth() + 1, dayOfYear: Math.floor((d.getTime() - start) / DAY_MS) };
}

/** The day's mean temperature: warmer in summer and towards the south. */
function meanTemperature(lat, dayOfYear, cell, day) {
  const season = Math.cos((2 * Math.PI * (dayOfYear - 205)) / 365);
  const base = 15.5 - (Math.abs(lat) - 35) * 0.85;
  return base + 10.5 * season + (unit(`${cell}:${day}:t`) - 0.5) * 5;
}

function dayIcon(mean, cell, day, slot) {
  const r = unit(`${cell}:${day}:${slot}`);
  const cold = mean < 3;
  if (r < 0.34) return 'clear-day';
  if (r < 0.56) return 'partly-cloudy-day';
  if (r < 0.72) return 'cloudy';
  if (r < 0.86) return cold ? 'snow' : 'rain';
  if (r < 0.9) return cold ? 'sleet' : 'thunderstorm';
  if (r < 0.93) return cold ? 'hail' : 'fog';
  if (r < 0.96) return 'wind';
  return cold ? 'snow' : 'rain';
}

const WET = new Set(['rain', 'thunderstorm', 'snow', 'sleet', 'hail']);

function precipitation(icon, cell, key) {
  const r = unit(`${cell}:${key}:p`);
  if (WET.has(icon)) return 60 + Math.round(r * 4) * 10;
  if (icon === 'cloudy' || icon === 'fog') return 20 + Math.round(r * 2) * 10;
  return Math.round(r * 2) * 10;
}

/** One band (or day) of the forecast. */
function band(lat, cell, day, slot, hours) {
  const { dayOfYear } = calendar(day);
  const mean = meanTemperature(lat, dayOfYear, cell, day);
  let icon = dayIcon(mean, cell, day, slot);
  if (hours && hours[0] >= 18 && NIGHT_OF[icon]) icon = NIGHT_OF[icon];
  const [lo, hi] = hours ? [hours[0], hours[1]] : [5, 15];
  // Coolest at 5, warmest at 14.
  const at = (h) => mean + 5 * Math.sin((Math.PI * (Math.min(Math.max(h, 5), 23) - 8)) / 12);
  const a = at(lo);
  const b = at(Math.min(hi, 14) < lo ? lo : Math.min(hi, 14));
  const c = at(hi);
  const max = Math.round(Math.max(a, b, c) + (WET.has(icon) ? -1 : 0));
  const min = Math.round(Math.min(a, b, c) - 1);
  return { icon, temperatureMax: max, temperatureMin: Math.min(min, max), precipProbability: precipitation(icon, cell, `${day}:${slot}`), humidity: 40 + Math.round(unit(`${cell}:${day}:${slot}:h`) * 50) };
}

function pick(list, value) {
  return list.find((entry) => value >= entry.from) || list[list.length - 1];
}

function nearestPlace(lat, lon) {
  let best = words.places[0];
  let bestD = Infinity;
  for (const p of words.places) {
    const d = (p.latitude - lat) ** 2 + (p.longitude - lon) ** 2;
    if (d < bestD) {
      best = p;
      bestD = d;
    }
  }
  return best;
}

/**
 * The forecast for a position at a moment (seconds since 1970, UTC).
 * pictureUrl(name) gives the address of a clothing or UV picture.
 */
function forecast(lat, lon, timeSeconds, pictureUrl) {
  const cell = cellOf(lat, lon);
  const japan = timeSeconds * 1000 + JAPAN_MS;
  const day = Math.floor(japan / DAY_MS);
  const hour = new Date(japan).getUTCHours();

  const hourly = {};
  for (const [key, hours] of Object.entries(BANDS)) hourly[key] = band(lat, cell, day, key, hours);
  hourly['5_11_tomorrow'] = band(lat, cell, day + 1, '5_11', BANDS['5_11']);

  const nowKey = hour < 12 ? '5_11' : hour < 18 ? '12_17' : '18_24';
  const nowBand = hourly[nowKey];
  const night = hour < 5 || hour >= 18;
  const icon = night && NIGHT_OF[nowBand.icon] ? NIGHT_OF[nowBand.icon] : nowBand.icon;
  const currently = {
    time: timeSeconds,
    summary: SUMMARY[icon],
    icon,
    temperature: Math.round((nowBand.temperatureMax + nowBand.temperatureMin) / 2),
    precipProbability: nowBand.precipProbability,
    humidity: nowBand.humidity,
  };

  const daily = [];
  for (let i = 0; i < 8; i++) {
    daily.push({ time: (day + i) * 86400 - JAPAN_MS / 1000, ...band(lat, cell, day + i, 'day', null) });
  }

  const today = daily[0];
  const clothes = pick(words.clothes, today.temperatureMax);
  const { month } = calendar(day);
  const sunny = today.icon === 'clear-day' ? 1 : today.icon === 'partly-cloudy-day' ? 0.7 : 0.35;
  const uvIndex = Math.max(0, Math.round((2 + 7 * Math.sin((Math.PI * (month - 0.5)) / 12) - Math.abs(Math.abs(lat) - 33) * 0.1) * sunny));
  const uv = pick(words.uv, uvIndex);
  const place = nearestPlace(lat, lon);

  return {
    latitude: lat,
    longitude: lon,
    timezone: 'Asia/Tokyo',
    currently,
    hourly,
    daily,
    temperature: { title: clothes.title, comment: clothes.comment, link_file: pictureUrl(clothes.picture) },
    uv: { uv: String(uvIndex), title: uv.title, comment: uv.comment, link_file: pictureUrl(uv.picture) },
    location: { id: place.id, prefecture: place.prefecture, area: place.area, latitude: String(lat), longitude: String(lon) },
  };
}

module.exports = { forecast, ICONS: words.icons };
