'use strict';
// GET /api/2/weather/message.php?uuid= — the character's weather lines.
const { envelope } = require('../http/respond');
const overrides = require('../weather/overrides');
const { tables } = require('../weather/lines');

const message = tables();

module.exports = {
  method: 'GET',
  handle: ({ pairs }) => overrides.take('message', pairs) || { body: envelope({ message }) },
};
