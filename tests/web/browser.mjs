// What the browser tests and the benchmark share: the site served from its folder on
// 127.0.0.1, and Debian's Chromium, headless, driven by playwright-core.
import {createServer} from 'node:http';
import {readFile} from 'node:fs/promises';
import {extname, join, normalize} from 'node:path';
import {chromium} from 'playwright-core';

const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
    '.wasm': 'application/wasm', '.jpg': 'image/jpeg', '.svg': 'image/svg+xml',
    '.webmanifest': 'application/manifest+json',
};

// Serves `folder` on a free port; resolves to the server and its address.
export async function serveSite(folder) {
    const server = createServer(async (request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
        try {
            const body = await readFile(join(folder, path.endsWith('/') ? `${path}index.html` : path));
            response.writeHead(200, {'Content-Type': types[extname(path)] ?? 'text/html; charset=utf-8'});
            response.end(body);
        } catch {
            response.writeHead(404);
            response.end();
        }
    });
    await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
    return {server, address: `http://127.0.0.1:${server.address().port}/`};
}

export function launchChromium() {
    return chromium.launch({
        executablePath: process.env.ORVANI_CHROMIUM ?? '/usr/bin/chromium',
        args: ['--no-sandbox'],
    });
}
