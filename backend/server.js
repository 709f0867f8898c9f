// The local development backend: Parse Server on the project's PostgreSQL, on loopback only.
// Keys and ports come from the data folder the start script made (backend/.data/keys.json); the
// master key stays there and in this process, and is never printed.
'use strict';
const fs = require('fs');
const path = require('path');
const { ParseServer } = require('parse-server');

const dataDir = process.env.DRIFTBLADE_BACKEND_DATA || path.join(__dirname, '.data');
const keys = JSON.parse(fs.readFileSync(path.join(dataDir, 'keys.json'), 'utf8'));
const host = '127.0.0.1';
const serverURL = `http://${host}:${keys.port}/parse`;

const options = {
  appId: keys.appId,
  masterKey: keys.masterKey,
  // Only this machine may use the master key (the schema set-up does).
  masterKeyIps: ['127.0.0.1', '::1'],
  clientKey: keys.clientKey,
  databaseURI: `postgres://driftblade:${encodeURIComponent(keys.dbPassword)}@${host}:${keys.pgPort}/driftblade`,
  serverURL,
  publicServerURL: serverURL,
  mountPath: '/parse',
  host,
  port: keys.port,
  // Classes and fields are made by the schema set-up alone, never by a client.
  allowClientClassCreation: false,
  enableAnonymousUsers: true,
  // The game signs in anonymously; nobody signs up with a password.
  allowCustomObjectId: false,
  enforcePrivateUsers: true,
  logsFolder: path.join(dataDir, 'logs'),
  // Request logs would hold session tokens.
  logLevel: 'warn',
  verbose: false,
  silent: true,
  verifyServerUrl: false,
  mountGraphQL: false,
  mountPlayground: false,
  // The game asks for a page of at most 100 ranking rows.
  maxLimit: 1000,
  expireInactiveSessions: true,
  enableInsecureAuthAdapters: false,
  encodeParseObjectInCloudFunction: true,
  databaseOptions: { allowPublicExplain: false },
  sessionLength: 60 * 60 * 24 * 365,
};

ParseServer.startApp(options).then(
  server => {
    server.server.on('error', e => {
      console.error(`backend: http server error: ${e.code || e.message}`);
      process.exit(1);
    });
    const stop = () => server.handleShutdown().finally(() => server.server.close(() => process.exit(0)));
    process.on('SIGTERM', stop);
    process.on('SIGINT', stop);
    console.log(`backend: listening on ${serverURL}`);
  },
  e => {
    console.error(`backend: start failed: ${e && (e.code || e.message)}`);
    process.exit(1);
  }
);
