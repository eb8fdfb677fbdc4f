'use strict';
// GET /api/2/weather/message.php?uuid= — the character's weather lines.
const { envelope } = require('../http/respond');
const { tables } = require('../weather/lines');

const message = tables();

module.exports = {
  method: 'GET',
  handle: () => ({ body: envelope({ message }) }),
};
