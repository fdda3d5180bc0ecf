// Emscripten's loader fetches its .wasm as a URL wherever fetch() exists, which today's
// node has and refuses for a file's path; without it the loader reads the file.
globalThis.fetch = undefined;
