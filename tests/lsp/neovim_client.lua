-- Neovim as a real client of orbil-lsp: opens a source, breaks one line in the unsaved buffer,
-- waits for the diagnostic, asks for hover and definition, and quits with status 0 only when all
-- answers are right. Run by neovim_test.sh: nvim --headless --clean -c "luafile neovim_client.lua".
-- Written for the Neovim of Debian 12 (0.7), which has vim.lsp.start_client but not vim.lsp.start.
local server = os.getenv("ORBIL_LSP")
local folder = os.getenv("ORBIL_PROJECT")
local failures = {}

local function check(ok, what)
  if not ok then
    table.insert(failures, what)
  end
end

local function finish()
  if #failures == 0 then
    io.stdout:write("neovim client: all checks passed\n")
    vim.cmd("qall!")
  end
  for _, f in ipairs(failures) do
    io.stderr:write("neovim client: " .. f .. "\n")
  end
  vim.cmd("cquit 1")
end

-- Any Lua error counts as a failure and still ends Neovim.
local function run()
  vim.cmd("edit " .. folder .. "/crc16.asm")
  local buffer = vim.api.nvim_get_current_buf()
  -- Line 16 (index 15) loads HL with a label; a misspelt label is an undefined label (E52).
  local line = vim.api.nvim_buf_get_lines(buffer, 15, 16, true)[1]
  check(line:find("HL,message", 1, true) ~= nil, "line 16 is not the expected one: " .. line)
  vim.api.nvim_buf_set_lines(buffer, 15, 16, true, { (line:gsub("HL,message", "HL,mesage")) })

  local client_id = vim.lsp.start_client({
    name = "orbil-lsp",
    cmd = { server },
    root_dir = folder,
    init_options = { cpu = "z80" },
  })
  assert(client_id ~= nil, "the server did not start")
  vim.lsp.buf_attach_client(buffer, client_id)

  local found = vim.wait(20000, function()
    return #vim.diagnostic.get(buffer) > 0
  end, 50)
  check(found, "no diagnostic within 20 s")
  local diagnostics = vim.diagnostic.get(buffer)
  check(#diagnostics == 1, "expected one diagnostic, got " .. #diagnostics)
  if #diagnostics >= 1 then
    check(diagnostics[1].lnum == 15, "diagnostic on line index " .. diagnostics[1].lnum)
    check(diagnostics[1].message == "E52: Undefined label", "diagnostic text: " .. diagnostics[1].message)
    check(diagnostics[1].severity == vim.diagnostic.severity.ERROR, "diagnostic is no error")
  end

  local client = vim.lsp.get_client_by_id(client_id)
  local function ask(method, row, column)
    local params = { textDocument = vim.lsp.util.make_text_document_params(buffer),
                     position = { line = row, character = column } }
    local response, err = client.request_sync(method, params, 10000, buffer)
    check(response ~= nil and response.err == nil, method .. " failed: " .. vim.inspect(err or response))
    return response and response.result
  end

  -- Hover on LD (line 15, "start:          LD      SP,stack"): its syntax-help topic.
  local hover = ask("textDocument/hover", 14, 17)
  local text = hover and hover.contents and hover.contents.value or ""
  check(text:find("LD - Laden", 1, true) ~= nil, "hover on LD: " .. text:sub(1, 80))
  -- Hover on the label crc16 in "CALL crc16": its value after the check.
  hover = ask("textDocument/hover", 17, 26)
  text = hover and hover.contents and hover.contents.value or ""
  check(text:find("crc16 = ", 1, true) ~= nil, "hover on crc16: " .. text)
  -- Definition of crc16: line 30 of the same file; of the macro PRINT_CHAR: macros.inc.
  local definition = ask("textDocument/definition", 17, 26)
  check(definition ~= nil and definition.range ~= nil and definition.range.start.line == 29
        and definition.uri == vim.uri_from_bufnr(buffer), "definition of crc16: " .. vim.inspect(definition))
  definition = ask("textDocument/definition", 24, 18)
  check(definition ~= nil and definition.uri ~= nil and definition.uri:sub(-11) == "/macros.inc",
        "definition of PRINT_CHAR: " .. vim.inspect(definition))

  -- Mending the line clears the diagnostic.
  vim.api.nvim_buf_set_lines(buffer, 15, 16, true, { line })
  local cleared = vim.wait(20000, function()
    return #vim.diagnostic.get(buffer) == 0
  end, 50)
  check(cleared, "the diagnostic stayed after the fix")

  vim.lsp.stop_client(client_id)
end

local ok, err = xpcall(run, debug.traceback)
check(ok, tostring(err))
finish()
