-- The court program (ORVA) database, as the automatic import reads and writes it, for SQLite
-- through the SQLite3 ODBC driver. The court program keeps it in Microsoft Access. Only the
-- tables and columns the imports name are here, spelt as the imports spell them.
--
-- Types
--   * Bimester references are six-character texts: VARCHAR(6).
--   * Other texts are VARCHAR with the width the court program gives, TEXT where it gives none.
--   * Field numbers, sequences and counters are INTEGER. The field numbers of annex 03 are
--     texts, as that annex compares them.
--   * Values (Access decimal and currency) are NUMERIC(19,4): nineteen digits, four decimals.
--     The driver reports NUMERIC as a number column (DECIMAL would come back as text).
--   * The Access Yes/No column is BOOLEAN.
--   * No table here holds a date. A date column would be declared DATE: the driver then reports
--     it as a date and keeps a bound date as its YYYY-MM-DD text, which reads back unchanged.
--
-- No keys or constraints: the court program's own are not known, and the program relies on none.

-- Annex 03: net current revenue per month (anomes MMYYYY) and the forecast (anomes PAnn).
CREATE TABLE tabanexo03movimento (
    campo  TEXT,
    anomes TEXT,
    valor  NUMERIC(19,4)
);

CREATE TABLE tabanexo03campos (
    CAMPO  TEXT,
    ESFERA TEXT
);

-- Annex 05: fiscal result.
CREATE TABLE TABANEXO05MOVIMENTO (
    bimreferencia      VARCHAR(6),
    campo              INTEGER,
    em31dezanoanterior NUMERIC(19,4),
    bimanterior        NUMERIC(19,4),
    bimatual           NUMERIC(19,4)
);

CREATE TABLE tabanexo05campos (
    CAMPO INTEGER
);

-- Annex 06: primary result, revenue and expenditure lines.
CREATE TABLE TABANEXO06MOVIMENTO (
    bimreferencia             VARCHAR(6),
    campo                     INTEGER,
    ReceitaDotacaoAtualizada  NUMERIC(19,4),
    ReceitaAteBimExercicio    NUMERIC(19,4),
    ReceitaAteBimExercicioAnt NUMERIC(19,4),
    DEAteBimExercicio         NUMERIC(19,4),
    DEAteBimExercicioAnt      NUMERIC(19,4),
    DLAteBimExercicio         NUMERIC(19,4),
    DLAteBimExercicioAnt      NUMERIC(19,4),
    IRPExercicio              NUMERIC(19,4),
    IRPExercicioAnt           NUMERIC(19,4)
);

CREATE TABLE tabanexo06campos (
    CAMPO INTEGER
);

-- Annex 07: unpaid commitments carried over, one row per body of the statement.
CREATE TABLE TABANEXO07MOVIMENTO (
    bimreferencia         VARCHAR(6),
    SEQ                   INTEGER,
    codigo_poder          TEXT,
    orgao                 TEXT,
    RPPInscritosExercAnt  NUMERIC(19,4),
    RPPInscritosExercRef  NUMERIC(19,4),
    RPPCancelados         NUMERIC(19,4),
    RPPPagos              NUMERIC(19,4),
    RPPAPagar             NUMERIC(19,4),
    RPNPInscritosExercAnt NUMERIC(19,4),
    RPNPInscritos         NUMERIC(19,4),
    RPNPLiquidados        NUMERIC(19,4),
    RPNPCancelados        NUMERIC(19,4),
    RPNPPagos             NUMERIC(19,4),
    RPNPAPagar            NUMERIC(19,4),
    SaldoTotalRestosPagar NUMERIC(19,4)
);

-- Annex 11: education spending.
CREATE TABLE TABANEXO11MOVIMENTO (
    BimReferencia                  VARCHAR(6),
    Campo                          INTEGER,
    Inicial                        NUMERIC(19,4),
    Atualizada                     NUMERIC(19,4),
    ateoBimestre                   NUMERIC(19,4),
    RPNP                           NUMERIC(19,4),
    Percentual                     NUMERIC(19,4),
    DespesasLiquidadasAteoBimestre NUMERIC(19,4),
    DespesasLiquidadasPercentual   NUMERIC(19,4),
    Cancelado                      NUMERIC(19,4)
);

CREATE TABLE TABANEXO11MUNCAMPOS (
    Campo         INTEGER,
    TipoMovimento INTEGER,
    Descricao     VARCHAR(255),
    Grupo         BOOLEAN,
    Ordem         INTEGER
);

-- Annex 12: health spending and three pages of the statement.
CREATE TABLE TABANEXO12MOVIMENTO (
    bimreferencia                   VARCHAR(6),
    campo                           INTEGER,
    inicial                         NUMERIC(19,4),
    previsao                        NUMERIC(19,4),
    ateobimestre                    NUMERIC(19,4),
    porcentagem                     NUMERIC(19,4),
    rpnp                            NUMERIC(19,4),
    LiquidadasAteoBimestre          NUMERIC(19,4),
    PercentualLiquidadoAteoBimestre NUMERIC(19,4)
);

CREATE TABLE tabanexo12campos (
    CAMPO INTEGER
);

CREATE TABLE tabAnexo12RNPInscritosDisponibilidadeCaixa (
    bimreferencia              VARCHAR(6),
    DESCRICAO                  TEXT,
    campo                      INTEGER,
    Inscritos                  NUMERIC(19,4),
    CanceladosPrescritos       NUMERIC(19,4),
    Pagos                      NUMERIC(19,4),
    Apagar                     NUMERIC(19,4),
    ParcelaConsideradanoLimite NUMERIC(19,4)
);

CREATE TABLE tabAnexo12ControleRPNIDisponibilidadeCaixa (
    bimreferencia   VARCHAR(6),
    DESCRICAO       TEXT,
    campo           INTEGER,
    SaldoInicial    NUMERIC(19,4),
    DespesaCusteada NUMERIC(19,4),
    SaldoFinal      NUMERIC(19,4)
);

CREATE TABLE tabAnexo12ControlePercentualMinimo (
    bimreferencia   VARCHAR(6),
    campo           INTEGER,
    SaldoInicial    NUMERIC(19,4),
    DespesaCusteada NUMERIC(19,4),
    SaldoFinal      NUMERIC(19,4)
);

-- Annex 15: personnel expenditure.
CREATE TABLE TABANEXO15MOVIMENTO (
    bimreferencia VARCHAR(6),
    CAMPO         INTEGER,
    restosaPagar  NUMERIC(19,4),
    ult12mes      NUMERIC(19,4)
);

CREATE TABLE tabanexo15campos (
    CAMPO INTEGER
);

-- Annex 16: consolidated debt, per semester.
CREATE TABLE TABANEXO16MOVIMENTO (
    bimreferencia VARCHAR(6),
    campo         INTEGER,
    SaldoExercAnt NUMERIC(19,4),
    SaldoAte1Quad NUMERIC(19,4),
    SaldoAte2Quad NUMERIC(19,4)
);

CREATE TABLE tabanexo16campos (
    CAMPO INTEGER
);

-- Annex 26: bank accounts with cash entries in the bimester.
CREATE TABLE TABANEXO26EXTRATOS (
    idConta         INTEGER,
    BimReferencia   VARCHAR(6),
    Banco           VARCHAR(3),
    Agencia         VARCHAR(50),
    Conta_Corrente  VARCHAR(50),
    Descricao_Conta VARCHAR(50),
    Titular_Conta   VARCHAR(255)
);
